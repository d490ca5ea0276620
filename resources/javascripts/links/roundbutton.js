<!-- Rotating button: a round button that turns slowly on itself. It stops
     turning while the mouse is on it, so it can be read and clicked.
     To change: the link's address and text, the size and colours in the
     style, and TURN_TIME (seconds for a whole turn). -->
<a id="qm-roundbutton" class="qm-roundbutton" href="index.html">Enter<br>the site</a>
<style>
  .qm-roundbutton { display: inline-flex; align-items: center; justify-content: center; text-align: center;
    width: 110px; height: 110px; border-radius: 50%; margin: 10px;
    background: radial-gradient(circle at 35% 30%, #FF8A65, #800000 70%);
    color: #FFFFFF; font: bold 16px Arial, Helvetica, sans-serif; text-decoration: none;
    border: 3px solid #400000; box-shadow: 2px 3px 6px rgba(0, 0, 0, 0.4); }
  .qm-roundbutton:focus-visible { outline: 3px solid #FFB300; outline-offset: 3px; }
</style>
<script>
(() => {
  const TURN_TIME = 8;

  const button = document.getElementById('qm-roundbutton');
  if (!button || window.matchMedia('(prefers-reduced-motion: reduce)').matches) return;
  let angle = 0;
  let last = 0;
  let paused = false;

  function frame(time) {
    if (last && !paused) angle = (angle + (time - last) * 360 / (TURN_TIME * 1000)) % 360;
    last = time;
    button.style.transform = 'rotate(' + angle.toFixed(1) + 'deg)';
    window.requestAnimationFrame(frame);
  }
  // Pausing on the link itself, not on the turning shape, so its corner cannot slip away.
  button.addEventListener('mouseenter', () => { paused = true; });
  button.addEventListener('mouseleave', () => { paused = false; });
  button.addEventListener('focus', () => { paused = true; });
  button.addEventListener('blur', () => { paused = false; });
  window.requestAnimationFrame(frame);
})();
</script>
