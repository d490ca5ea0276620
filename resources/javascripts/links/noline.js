<!-- Not underlined: the links of the page lose their underline, which comes
     back (with a colour change) while the mouse is over a link or while it
     has the keyboard focus, so visitors still find them.
     To change: the colours below. Set ONLY_IN to a CSS selector, e.g.
     '#menu', to treat only the links inside that part of the page. -->
<script>
(() => {
  const ONLY_IN = '';          // '' means the whole page
  const COLOR = '#800000';
  const HOVER_COLOR = '#D04000';

  if (document.getElementById('qm-noline-style')) return;
  const scope = ONLY_IN ? ONLY_IN + ' ' : '';
  const style = document.createElement('style');
  style.id = 'qm-noline-style';
  style.textContent =
    scope + 'a:link, ' + scope + 'a:visited { text-decoration: none; color: ' + COLOR + '; }\n' +
    scope + 'a:hover, ' + scope + 'a:focus-visible { text-decoration: underline; color: ' + HOVER_COLOR + '; }\n';
  document.head.append(style);
})();
</script>
