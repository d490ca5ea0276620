<!-- No clic: turns off the right-click (context) menu on the pictures of the
     page, or on the whole page, and shows a short notice instead.
     To change: WHERE ('images' or 'page') and NOTICE.
     This only discourages casual copying: anyone can still save what the
     browser has downloaded. Keyboard shortcuts and text selection still work. -->
<div id="qm-noclick" class="qm-noclick" role="status" hidden></div>
<style>
  .qm-noclick { position: fixed; z-index: 1000; padding: 0.4em 0.8em; background: #800000; color: #FFFFFF;
    border-radius: 6px; font: 13px Arial, Helvetica, sans-serif; pointer-events: none; }
  .qm-noclick[hidden] { display: none; }
</style>
<script>
(() => {
  const WHERE = 'images';
  const NOTICE = 'Sorry, right-click is switched off here.';
  const SHOW_FOR = 1500;   // ms

  const notice = document.getElementById('qm-noclick');
  if (!notice) return;
  let timer = 0;

  document.addEventListener('contextmenu', (e) => {
    const onImage = e.target instanceof Element && e.target.closest('img, picture, svg, canvas, video');
    if (WHERE !== 'page' && !onImage) return;
    e.preventDefault();
    notice.textContent = NOTICE;
    notice.hidden = false;
    notice.style.left = Math.min(e.clientX + 12, window.innerWidth - notice.offsetWidth - 8) + 'px';
    notice.style.top = Math.min(e.clientY + 12, window.innerHeight - notice.offsetHeight - 8) + 'px';
    clearTimeout(timer);
    timer = setTimeout(() => { notice.hidden = true; }, SHOW_FOR);
  });
  // Dragging a picture to the desktop is the other easy way to copy it.
  if (WHERE === 'page') {
    document.addEventListener('dragstart', (e) => {
      if (e.target instanceof Element && e.target.closest('img')) e.preventDefault();
    });
  } else {
    document.querySelectorAll('img').forEach((img) => { img.draggable = false; });
  }
})();
</script>
