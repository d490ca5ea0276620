<!-- Radio button flash: a row of radio buttons, one per link, whose dot
     runs from one to the next like a chaser light to catch the eye. Picking
     one stops the light; "Go" then opens the chosen page.
     To change: the labels and the value (address) of each radio button, and
     SPEED. Visitors who ask for reduced motion get a still row. -->
<form id="qm-radioflash" class="qm-radioflash">
  <fieldset>
    <legend>Where do you want to go?</legend>
    <label><input type="radio" name="qm-radioflash" value="index.html"> Home</label>
    <label><input type="radio" name="qm-radioflash" value="news.html"> News</label>
    <label><input type="radio" name="qm-radioflash" value="photos.html"> Photos</label>
    <label><input type="radio" name="qm-radioflash" value="contact.html"> Contact</label>
    <button type="submit" disabled>Go</button>
  </fieldset>
</form>
<style>
  .qm-radioflash fieldset { display: inline-block; border: 2px solid #800000; border-radius: 8px;
    font: 14px Arial, Helvetica, sans-serif; }
  .qm-radioflash legend { color: #800000; font-weight: bold; }
  .qm-radioflash label { margin-right: 0.8em; padding: 0.15em 0.3em; border-radius: 4px; cursor: pointer; }
  .qm-radioflash label.qm-lit { background: #FFE080; }
  .qm-radioflash button { font: inherit; }
</style>
<script>
(() => {
  const SPEED = 400;   // ms the light rests on each button

  const form = document.getElementById('qm-radioflash');
  if (!form) return;
  const radios = Array.from(form.querySelectorAll('input[type=radio]'));
  const go = form.querySelector('button[type=submit]');
  let at = -1;
  let timer = 0;

  function light(i) {
    radios.forEach((r, k) => r.parentElement.classList.toggle('qm-lit', k === i));
  }
  // Setting checked from the script fires no "change" event, so only the visitor's
  // own choice stops the chaser.
  function step() {
    at = (at + 1) % radios.length;
    radios[at].checked = true;
    light(at);
  }
  if (!window.matchMedia('(prefers-reduced-motion: reduce)').matches && radios.length) {
    timer = setInterval(step, SPEED);
  }
  form.addEventListener('change', () => {
    clearInterval(timer);
    light(radios.findIndex((r) => r.checked));
    go.disabled = false;
  });
  form.addEventListener('submit', (e) => {
    e.preventDefault();
    const chosen = radios.find((r) => r.checked);
    if (chosen) window.location.assign(chosen.value);
  });
})();
</script>
