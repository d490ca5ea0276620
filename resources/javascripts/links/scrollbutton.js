<!-- Scrolling button 1: a button whose caption scrolls along, letter by
     letter, like a news ticker. Clicking it opens the page in TARGET.
     To change: MESSAGE, TARGET, WIDTH (letters shown at once) and SPEED.
     The mouse on the button stops the text. -->
<button type="button" id="qm-scrollbutton" class="qm-scrollbutton"></button>
<style>
  .qm-scrollbutton { font: bold 14px "Courier New", monospace; color: #FFFF99; background: #800000;
    border: 2px outset #C04040; border-radius: 4px; padding: 0.4em 0.6em; cursor: pointer; white-space: pre; }
</style>
<script>
(() => {
  const MESSAGE = 'Click here to see what is new on my site!';
  const TARGET = 'news.html';
  const WIDTH = 20;
  const SPEED = 150;   // ms per letter

  const button = document.getElementById('qm-scrollbutton');
  if (!button) return;
  const text = MESSAGE + ' '.repeat(Math.max(4, Math.floor(WIDTH / 2)));
  let start = 0;
  let paused = false;

  // Show WIDTH letters of the message as if it ran round a loop.
  function show() {
    const doubled = text + text;
    button.textContent = doubled.slice(start, start + WIDTH).padEnd(WIDTH, ' ');
  }
  button.setAttribute('aria-label', MESSAGE);
  button.addEventListener('mouseenter', () => { paused = true; });
  button.addEventListener('mouseleave', () => { paused = false; });
  button.addEventListener('click', () => { if (TARGET) window.location.assign(TARGET); });
  if (window.matchMedia('(prefers-reduced-motion: reduce)').matches) {
    button.textContent = MESSAGE;   // no ticker: the whole message, still
    return;
  }
  setInterval(() => {
    if (paused) return;
    start = (start + 1) % text.length;
    show();
  }, SPEED);
  show();
})();
</script>
