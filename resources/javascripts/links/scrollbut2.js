<!-- Scrolling button 2: a button whose caption rolls upwards from one message
     to the next, each staying a moment. Clicking it opens TARGET.
     To change: MESSAGES, TARGET, PAUSE. The mouse on the button stops it. -->
<button type="button" id="qm-scrollbut2" class="qm-scrollbut2"><span></span></button>
<style>
  .qm-scrollbut2 { position: relative; overflow: hidden; width: 16em; height: 2.4em; padding: 0;
    font: bold 14px Arial, Helvetica, sans-serif; color: #FFFFFF; background: #004080;
    border: 2px outset #4080C0; border-radius: 4px; cursor: pointer; }
  .qm-scrollbut2 span { position: absolute; left: 0; right: 0; top: 0; line-height: 2.4em; }
  .qm-scrollbut2 span.qm-rolling { transition: transform 0.4s ease-in; transform: translateY(-100%); }
</style>
<script>
(() => {
  const MESSAGES = ['Special offers', 'New this week', 'Click to see them all!'];
  const TARGET = 'offers.html';
  const PAUSE = 2000;   // ms each message stays

  const button = document.getElementById('qm-scrollbut2');
  if (!button) return;
  const span = button.querySelector('span');
  let index = 0;
  let paused = false;

  span.textContent = MESSAGES[0];
  button.setAttribute('aria-label', MESSAGES.join(' - '));
  button.addEventListener('mouseenter', () => { paused = true; });
  button.addEventListener('mouseleave', () => { paused = false; });
  button.addEventListener('click', () => { if (TARGET) window.location.assign(TARGET); });

  // Roll the message out at the top, then bring the next one in from the bottom.
  function roll() {
    if (paused || MESSAGES.length < 2) return;
    span.classList.add('qm-rolling');
    setTimeout(() => {
      index = (index + 1) % MESSAGES.length;
      span.classList.remove('qm-rolling');
      span.textContent = MESSAGES[index];
      span.animate([{ transform: 'translateY(100%)' }, { transform: 'translateY(0)' }],
        { duration: 400, easing: 'ease-out' });
    }, 400);
  }
  if (!window.matchMedia('(prefers-reduced-motion: reduce)').matches) setInterval(roll, PAUSE + 800);
})();
</script>
