<!-- Attractive text: the letters of a line ripple up and down while a band of
     colours travels along them.
     To change: the text inside the paragraph, COLORS, and the size in the style.
     Visitors who ask their system for reduced motion get the colours only. -->
<p id="qm-attract" class="qm-attract">Welcome to my home page!</p>
<style>
  .qm-attract { font: bold 28px Arial, Helvetica, sans-serif; text-align: center; margin: 1em 0; }
  .qm-attract span { display: inline-block; white-space: pre; }
</style>
<script>
(() => {
  const COLORS = ['#C00000', '#E06000', '#B09000', '#008000', '#0060C0', '#7000A0'];
  const HEIGHT = 6;      // how far a letter rises and falls, in pixels
  const SPEED = 0.006;   // wave speed: larger is faster

  const box = document.getElementById('qm-attract');
  if (!box) return;
  // One span per letter so each can move and be coloured on its own.
  const letters = Array.from(box.textContent).map((ch) => {
    const span = document.createElement('span');
    span.textContent = ch;
    return span;
  });
  box.replaceChildren(...letters);
  box.setAttribute('aria-label', letters.map((s) => s.textContent).join(''));

  const still = window.matchMedia('(prefers-reduced-motion: reduce)').matches;
  function frame(time) {
    letters.forEach((span, i) => {
      const phase = time * SPEED - i * 0.45;
      if (!still) {
        span.style.transform = 'translateY(' + (Math.sin(phase) * HEIGHT).toFixed(1) + 'px)';
      }
      const c = Math.floor(time * SPEED / 2 + i / 3) % COLORS.length;
      span.style.color = COLORS[(c + COLORS.length) % COLORS.length];
    });
    window.requestAnimationFrame(frame);
  }
  window.requestAnimationFrame(frame);
})();
</script>
