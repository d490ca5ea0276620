<!-- OnMouseOver alert: a message pops up beside a link when the mouse passes
     over it (or when the link gets the keyboard focus), and goes away when
     the mouse leaves.
     To change: the link's address and text, and its data-message text.
     Any other link can get a message too: give it a data-message attribute
     and the class "qm-hover-alert". -->
<p><a class="qm-hover-alert" href="news.html"
      data-message="Fresh news every Monday: come and see what is new!">What's new?</a></p>
<div id="qm-hover-box" role="tooltip" hidden></div>
<style>
  #qm-hover-box { position: fixed; z-index: 1000; max-width: 18em; padding: 0.5em 0.8em;
    background: #FFFFE0; color: #000000; border: 2px solid #800000; border-radius: 6px;
    font: 13px Arial, Helvetica, sans-serif; box-shadow: 3px 3px 6px rgba(0, 0, 0, 0.3); }
  #qm-hover-box[hidden] { display: none; }
</style>
<script>
(() => {
  const HIDE_AFTER = 5000;   // ms before the message goes away by itself

  const box = document.getElementById('qm-hover-box');
  if (!box) return;
  let timer = 0;

  function show(link) {
    box.textContent = link.dataset.message || '';
    box.hidden = false;
    const r = link.getBoundingClientRect();
    // Fixed to the window, so a positioned parent of the snippet cannot shift it.
    box.style.left = Math.max(0, Math.min(r.left, window.innerWidth - box.offsetWidth - 4)) + 'px';
    box.style.top = (r.bottom + 6) + 'px';
    link.setAttribute('aria-describedby', 'qm-hover-box');
    clearTimeout(timer);
    timer = setTimeout(hide, HIDE_AFTER);
  }
  function hide() {
    box.hidden = true;
    clearTimeout(timer);
  }

  document.querySelectorAll('a.qm-hover-alert').forEach((link) => {
    link.addEventListener('mouseenter', () => show(link));
    link.addEventListener('focus', () => show(link));
    link.addEventListener('mouseleave', hide);
    link.addEventListener('blur', hide);
  });
  document.addEventListener('keydown', (e) => { if (e.key === 'Escape') hide(); });
})();
</script>
