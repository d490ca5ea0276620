<!-- Moon phases: works out the phase of the Moon today, draws it and says
     its name, its age, how much of it is lit, and the dates of the next new
     and full moons. The sums use the average length of a lunar month, which
     is right to within about half a day.
     To change: SOUTHERN (true south of the equator, where the Moon is seen
     the other way round) and the size of the picture (the canvas width and
     height). -->
<div id="qm-moon" class="qm-moon">
  <canvas id="qm-moon-picture" width="120" height="120" role="img" aria-label="The Moon today"></canvas>
  <div id="qm-moon-text" class="qm-moon-text"></div>
</div>
<style>
  .qm-moon { display: inline-flex; align-items: center; gap: 1em; padding: 0.8em 1.2em;
    background: #0A1030; color: #E8E8F0; border-radius: 10px; font: 14px Arial, Helvetica, sans-serif; }
  .qm-moon-text strong { display: block; font-size: 17px; color: #FFF3B0; margin-bottom: 0.3em; }
</style>
<script>
(() => {
  const SOUTHERN = false;
  const SYNODIC = 29.530588853;                          // days from one new moon to the next
  const KNOWN_NEW_MOON = Date.UTC(2000, 0, 6, 18, 14);   // a new moon to count from
  const DAY = 86400000;
  const NAMES = ['New moon', 'Waxing crescent', 'First quarter', 'Waxing gibbous',
    'Full moon', 'Waning gibbous', 'Last quarter', 'Waning crescent'];

  const canvas = document.getElementById('qm-moon-picture');
  const text = document.getElementById('qm-moon-text');
  if (!canvas || !canvas.getContext) return;

  // Where we are in the lunar month: 0 new moon, 0.5 full moon, close to 1 new again.
  function phaseOf(date) {
    const days = (date.getTime() - KNOWN_NEW_MOON) / DAY;
    return ((days % SYNODIC) + SYNODIC) % SYNODIC / SYNODIC;
  }

  function draw(phase) {
    const ctx = canvas.getContext('2d');
    const r = Math.min(canvas.width, canvas.height) / 2 - 4;
    const cx = canvas.width / 2;
    const cy = canvas.height / 2;
    ctx.clearRect(0, 0, canvas.width, canvas.height);
    ctx.save();
    ctx.translate(cx, cy);
    if (SOUTHERN) ctx.scale(-1, 1);

    ctx.fillStyle = '#2A2F45';   // the unlit Moon, faintly visible
    ctx.beginPath();
    ctx.arc(0, 0, r, 0, Math.PI * 2);
    ctx.fill();

    // The lit half faces the Sun: the right side while waxing, the left while waning.
    // The terminator is half an ellipse whose width follows cos(phase angle).
    const waxing = phase < 0.5;
    const lit = '#F4F1DC';
    const k = Math.cos(phase * 2 * Math.PI);   // 1 new, 0 quarter, -1 full
    ctx.fillStyle = lit;
    ctx.beginPath();
    ctx.arc(0, 0, r, -Math.PI / 2, Math.PI / 2, !waxing);
    ctx.ellipse(0, 0, Math.abs(k) * r, r, 0, Math.PI / 2, -Math.PI / 2, (k > 0) === waxing);
    ctx.fill();
    ctx.restore();
  }

  function formatDay(date) {
    return date.toLocaleDateString(undefined, { weekday: 'short', day: 'numeric', month: 'long' });
  }

  const now = new Date();
  const phase = phaseOf(now);
  const age = phase * SYNODIC;
  const illuminated = Math.round((1 - Math.cos(phase * 2 * Math.PI)) / 2 * 100);
  const name = NAMES[Math.round(phase * 8) % 8];
  const nextNew = new Date(now.getTime() + (1 - phase) * SYNODIC * DAY);
  const toFull = ((0.5 - phase + 1) % 1) * SYNODIC;
  const nextFull = new Date(now.getTime() + toFull * DAY);

  draw(phase);
  canvas.setAttribute('aria-label', 'The Moon today: ' + name + ', ' + illuminated + '% lit');
  const title = document.createElement('strong');
  title.textContent = name;
  text.replaceChildren(title);
  for (const line of [
    'Age: ' + age.toFixed(1) + ' days',
    'Lit: ' + illuminated + '%',
    'Next full moon: ' + formatDay(nextFull),
    'Next new moon: ' + formatDay(nextNew)
  ]) {
    text.append(line, document.createElement('br'));
  }
})();
</script>
