<!-- Status bar clock: a live date and clock in a bar along the bottom of the
     window. (Browsers no longer let pages write in their own status bar, so
     the clock has a bar of its own.)
     To change: SHOW_DATE, SHOW_SECONDS, the colours in the style. To put the
     clock inside your page instead of the bottom bar, remove the class
     "qm-statusclock-bar" from the element. -->
<div id="qm-statusclock" class="qm-statusclock qm-statusclock-bar" role="timer" aria-live="off"></div>
<style>
  .qm-statusclock { font: 13px Arial, Helvetica, sans-serif; color: #FFFFFF; background: #800000;
    padding: 3px 10px; }
  .qm-statusclock-bar { position: fixed; left: 0; right: 0; bottom: 0; z-index: 1000;
    border-top: 1px solid #400000; }
</style>
<script>
(() => {
  const SHOW_DATE = true;
  const SHOW_SECONDS = true;

  const out = document.getElementById('qm-statusclock');
  if (!out) return;
  // undefined: the visitor's own language and 12/24-hour habit.
  const dateFmt = new Intl.DateTimeFormat(undefined, { weekday: 'long', day: 'numeric', month: 'long', year: 'numeric' });
  const timeFmt = new Intl.DateTimeFormat(undefined,
    SHOW_SECONDS ? { hour: '2-digit', minute: '2-digit', second: '2-digit' } : { hour: '2-digit', minute: '2-digit' });

  function tick() {
    const now = new Date();
    out.textContent = (SHOW_DATE ? dateFmt.format(now) + ' - ' : '') + timeFmt.format(now);
    // Wake just after the next whole second so the display never skips one.
    setTimeout(tick, 1000 - now.getMilliseconds() + 5);
  }
  tick();
})();
</script>
