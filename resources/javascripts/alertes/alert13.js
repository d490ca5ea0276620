<!-- Time on page: shows how long the visitor has been on the page, counting
     every second, and shows a friendly message after BREAK_AFTER minutes.
     To change: the label text, BREAK_AFTER (0 for no message) and BREAK_TEXT. -->
<p class="qm-onpage">You have been on this page for <span id="qm-onpage-time">0 s</span>.</p>
<p id="qm-onpage-note" class="qm-onpage-note" role="status" hidden></p>
<style>
  .qm-onpage { font: 14px Arial, Helvetica, sans-serif; }
  #qm-onpage-time { font-weight: bold; color: #800000; }
  .qm-onpage-note[hidden] { display: none; }   /* the rule below would show it otherwise */
  .qm-onpage-note { display: inline-block; padding: 0.4em 0.8em; background: #FFFFE0;
    border: 1px solid #800000; font: 14px Arial, Helvetica, sans-serif; }
</style>
<script>
(() => {
  const BREAK_AFTER = 15;   // minutes
  const BREAK_TEXT = 'You have been reading for a while: how about a short break?';

  const out = document.getElementById('qm-onpage-time');
  const note = document.getElementById('qm-onpage-note');
  if (!out) return;
  const start = Date.now();

  function format(seconds) {
    const h = Math.floor(seconds / 3600);
    const m = Math.floor(seconds / 60) % 60;
    const s = seconds % 60;
    if (h) return h + ' h ' + String(m).padStart(2, '0') + ' min ' + String(s).padStart(2, '0') + ' s';
    if (m) return m + ' min ' + String(s).padStart(2, '0') + ' s';
    return s + ' s';
  }
  function tick() {
    // Counted from the clock, not from the number of ticks: timers slow down in hidden tabs.
    const seconds = Math.floor((Date.now() - start) / 1000);
    out.textContent = format(seconds);
    if (note && BREAK_AFTER > 0 && note.hidden && seconds >= BREAK_AFTER * 60) {
      note.textContent = BREAK_TEXT;
      note.hidden = false;
    }
  }
  setInterval(tick, 1000);
  tick();
})();
</script>
