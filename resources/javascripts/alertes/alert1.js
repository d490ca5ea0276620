<!-- Welcome message: a message box greets visitors when the page has loaded.
     To change: the text inside the <dialog>. Set ONCE_PER_VISIT to false to
     greet on every page load instead of once per browser session. -->
<dialog id="qm-welcome">
  <p>Welcome to my home page!<br>Make yourself at home and enjoy your visit.</p>
  <form method="dialog"><button autofocus>OK</button></form>
</dialog>
<style>
  #qm-welcome { border: 2px solid #800000; border-radius: 8px; padding: 1em 1.5em;
    font: 15px Arial, Helvetica, sans-serif; text-align: center; max-width: 26em; }
  #qm-welcome::backdrop { background: rgba(0, 0, 0, 0.3); }
  #qm-welcome button { font: inherit; min-width: 6em; }
</style>
<script>
(() => {
  const ONCE_PER_VISIT = true;
  const KEY = 'qm-welcome-shown';

  const box = document.getElementById('qm-welcome');
  if (!box || typeof box.showModal !== 'function') return;

  function alreadyShown() {
    try { return ONCE_PER_VISIT && sessionStorage.getItem(KEY) === '1'; }
    catch (e) { return false; }   // storage can be switched off: then greet every time
  }
  function greet() {
    if (alreadyShown() || box.open) return;
    box.showModal();
    try { sessionStorage.setItem(KEY, '1'); } catch (e) { /* greeting again next time is fine */ }
  }
  if (document.readyState === 'complete') greet();
  else window.addEventListener('load', greet, { once: true });
})();
</script>
