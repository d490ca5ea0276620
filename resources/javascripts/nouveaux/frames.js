<!-- Frames killer: if another site shows this page inside one of its frames,
     the page takes over the whole window.
     Paste it as high in the page as you can. Nothing needs changing.
     Browsers only let a frame replace the window when it comes from the same
     site or when the visitor clicks, so a bar with a link is shown when the
     automatic jump is refused. On your own server the header
     "Content-Security-Policy: frame-ancestors 'self'" forbids framing outright. -->
<script>
(() => {
  if (window.top === window.self) return;
  const here = window.location.href;
  let refused = false;
  try {
    window.top.location.replace(here);
  } catch (err) {
    refused = true;
  }

  // Still framed a moment later (or refused at once): offer the visitor a link.
  function offerLink() {
    if (document.getElementById('qm-frame-escape')) return;
    const bar = document.createElement('div');
    bar.id = 'qm-frame-escape';
    bar.style.cssText = 'position:fixed;left:0;right:0;top:0;z-index:2147483647;padding:6px;' +
      'background:#800000;color:#FFFFFF;font:14px Arial,Helvetica,sans-serif;text-align:center';
    bar.append('This page is shown inside another site. ');
    const link = document.createElement('a');
    link.href = here;
    link.target = '_top';
    link.textContent = 'Open it on its own';
    link.style.color = '#FFFF80';
    bar.append(link);
    document.body.prepend(bar);
  }
  function whenReady(fn) {
    if (document.body) fn(); else document.addEventListener('DOMContentLoaded', fn, { once: true });
  }
  if (refused) whenReady(offerLink);
  else setTimeout(() => whenReady(offerLink), 1000);
})();
</script>
