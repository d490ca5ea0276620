<!-- Hidden message: now and then a message flashes across the page for a
     split second - just long enough to wonder whether it was really there.
     It stops after MAX_FLASHES and never flashes faster than every few
     seconds; visitors who ask for reduced motion are spared it.
     To change: MESSAGE, FLASH_TIME, the waiting times, MAX_FLASHES. -->
<div id="qm-hidden" class="qm-hidden" aria-hidden="true"></div>
<style>
  .qm-hidden { position: fixed; left: 50%; top: 45%; transform: translate(-50%, -50%); z-index: 1000;
    font: bold 36px Arial, Helvetica, sans-serif; color: rgba(128, 0, 0, 0.85);
    pointer-events: none; visibility: hidden; white-space: nowrap; }
  .qm-hidden.qm-shown { visibility: visible; }
</style>
<script>
(() => {
  const MESSAGE = 'Bookmark this page!';
  const FLASH_TIME = 120;   // ms the message stays
  const MIN_WAIT = 5;       // seconds between two flashes, at least...
  const MAX_WAIT = 12;      // ...and at most
  const MAX_FLASHES = 8;

  const box = document.getElementById('qm-hidden');
  if (!box || window.matchMedia('(prefers-reduced-motion: reduce)').matches) return;
  box.textContent = MESSAGE;
  let flashes = 0;

  function wait() {
    if (flashes >= MAX_FLASHES) return;
    const seconds = MIN_WAIT + Math.random() * (MAX_WAIT - MIN_WAIT);
    setTimeout(flash, seconds * 1000);
  }
  function flash() {
    // Not while the visitor is in another tab: nobody would see it.
    if (document.hidden) { wait(); return; }
    flashes++;
    box.style.top = (25 + Math.random() * 50) + '%';
    box.classList.add('qm-shown');
    setTimeout(() => { box.classList.remove('qm-shown'); wait(); }, FLASH_TIME);
  }
  wait();
})();
</script>
