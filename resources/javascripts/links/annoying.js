<!-- Agression: a harmless teasing link. The button jumps away whenever the
     mouse comes near, a few times, then gives up and lets itself be clicked.
     Keyboard users can always reach it with Tab and Enter.
     To change: ESCAPES (how many times it runs away), the texts and the
     address in TARGET (leave it empty to only show the message). -->
<div id="qm-tease" class="qm-tease">
  <button type="button" id="qm-tease-button">Click me if you can!</button>
</div>
<p id="qm-tease-message" class="qm-tease-message" aria-live="polite"></p>
<style>
  .qm-tease { position: relative; height: 160px; max-width: 480px; border: 1px dashed #C0A080;
    border-radius: 8px; overflow: hidden; }
  .qm-tease button { position: absolute; left: 40%; top: 40%; font: bold 14px Arial, Helvetica, sans-serif;
    color: #FFFFFF; background: #800000; border: 0; border-radius: 6px; padding: 0.5em 1em;
    transition: left 0.15s, top 0.15s; cursor: pointer; }
  .qm-tease-message { font: bold 14px Arial, Helvetica, sans-serif; color: #800000; }
</style>
<script>
(() => {
  const ESCAPES = 6;
  const TARGET = '';
  const TAUNTS = ['Too slow!', 'Missed me!', 'Nearly...', 'Over here!', 'Try again!', 'Almost!'];

  const field = document.getElementById('qm-tease');
  const button = document.getElementById('qm-tease-button');
  const message = document.getElementById('qm-tease-message');
  if (!field || !button) return;
  let escapes = 0;

  function runAway() {
    if (escapes >= ESCAPES) return;
    escapes++;
    const maxX = Math.max(0, field.clientWidth - button.offsetWidth);
    const maxY = Math.max(0, field.clientHeight - button.offsetHeight);
    button.style.left = Math.floor(Math.random() * maxX) + 'px';
    button.style.top = Math.floor(Math.random() * maxY) + 'px';
    message.textContent = TAUNTS[(escapes - 1) % TAUNTS.length];
    if (escapes === ESCAPES) button.textContent = 'All right, you win: click me!';
  }
  button.addEventListener('mouseenter', runAway);
  button.addEventListener('click', () => {
    message.textContent = 'You got me! Well done.';
    if (TARGET) window.location.assign(TARGET);
  });
})();
</script>
