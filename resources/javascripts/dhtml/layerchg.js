<!-- Content change: one box on the page whose content changes when a button
     above it is clicked, without loading another page. It can also change
     by itself every few seconds until the visitor picks a button.
     To change: the buttons' texts and the matching panels (the n-th button
     shows the n-th panel), and AUTO (seconds between changes, 0 for never). -->
<div id="qm-layers" class="qm-layers">
  <div role="tablist" aria-label="Topics">
    <button type="button" role="tab">Who we are</button>
    <button type="button" role="tab">What we do</button>
    <button type="button" role="tab">Where to find us</button>
  </div>
  <div class="qm-layers-panel" role="tabpanel">
    <h3>Who we are</h3>
    <p>A small club of friends who like walking in the hills.</p>
  </div>
  <div class="qm-layers-panel" role="tabpanel">
    <h3>What we do</h3>
    <p>A walk every Sunday morning, and a longer trip each spring.</p>
  </div>
  <div class="qm-layers-panel" role="tabpanel">
    <h3>Where to find us</h3>
    <p>We meet in front of the town hall at nine o'clock.</p>
  </div>
</div>
<style>
  .qm-layers { max-width: 30em; font: 14px Arial, Helvetica, sans-serif; }
  .qm-layers [role=tab] { font: inherit; padding: 0.4em 0.9em; border: 1px solid #800000;
    border-bottom: 0; border-radius: 6px 6px 0 0; background: #F0E0D0; color: #800000; cursor: pointer; }
  .qm-layers [role=tab][aria-selected=true] { background: #800000; color: #FFFFFF; }
  .qm-layers-panel { border: 2px solid #800000; padding: 0 1em; min-height: 6em; }
  .qm-layers-panel[hidden] { display: none; }
  .qm-layers-panel h3 { color: #800000; }
  .qm-layers-panel.qm-fade { animation: qm-layers-in 0.4s ease-out; }
  @keyframes qm-layers-in { from { opacity: 0; } to { opacity: 1; } }
</style>
<script>
(() => {
  const AUTO = 6;

  const box = document.getElementById('qm-layers');
  if (!box) return;
  const tabs = Array.from(box.querySelectorAll('[role=tab]'));
  const panels = Array.from(box.querySelectorAll('.qm-layers-panel'));
  let current = 0;
  let timer = 0;

  function select(i, focus) {
    current = i;
    tabs.forEach((t, k) => {
      t.setAttribute('aria-selected', String(k === i));
      t.tabIndex = k === i ? 0 : -1;
    });
    panels.forEach((p, k) => {
      p.hidden = k !== i;
      p.classList.toggle('qm-fade', k === i);
    });
    if (focus) tabs[i].focus();
  }
  function stopAuto() { clearInterval(timer); timer = 0; }

  tabs.forEach((t, i) => {
    t.addEventListener('click', () => { stopAuto(); select(i, false); });
  });
  box.querySelector('[role=tablist]').addEventListener('keydown', (e) => {
    const move = { ArrowRight: 1, ArrowLeft: -1 }[e.key];
    if (!move) return;
    e.preventDefault();
    stopAuto();
    select((current + move + tabs.length) % tabs.length, true);
  });
  select(0, false);
  if (AUTO > 0 && tabs.length > 1) {
    timer = setInterval(() => select((current + 1) % tabs.length, false), AUTO * 1000);
  }
})();
</script>
