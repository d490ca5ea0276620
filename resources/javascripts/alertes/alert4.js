<!-- On enter message: asks visitors their name as they come in, greets them
     by name, and remembers it so returning visitors are welcomed back.
     To change: the texts in the <dialog> and in GREETING / WELCOME_BACK
     (NAME is replaced by the visitor's name). The greeting appears in the
     paragraph with id "qm-enter-greeting": move it where you want it. -->
<p id="qm-enter-greeting" class="qm-enter-greeting"></p>
<dialog id="qm-enter">
  <form method="dialog">
    <p><label for="qm-enter-name">Hello and welcome! What is your name?</label></p>
    <p><input id="qm-enter-name" maxlength="40" autocomplete="given-name"></p>
    <p><button value="ok">OK</button> <button value="no" formnovalidate>No thanks</button></p>
  </form>
</dialog>
<style>
  #qm-enter { border: 2px solid #800000; border-radius: 8px; padding: 0.5em 1.5em;
    font: 15px Arial, Helvetica, sans-serif; text-align: center; }
  #qm-enter input, #qm-enter button { font: inherit; }
  .qm-enter-greeting { font: bold 18px Arial, Helvetica, sans-serif; color: #800000; }
</style>
<script>
(() => {
  const GREETING = 'Nice to meet you, NAME!';
  const WELCOME_BACK = 'Welcome back, NAME!';
  const KEY = 'qm-enter-name';

  const box = document.getElementById('qm-enter');
  const input = document.getElementById('qm-enter-name');
  const line = document.getElementById('qm-enter-greeting');
  if (!box || !line) return;

  function load() { try { return localStorage.getItem(KEY); } catch (e) { return null; } }
  function save(name) { try { localStorage.setItem(KEY, name); } catch (e) { /* not kept: asked again */ } }
  // textContent, never innerHTML: the name is whatever the visitor typed.
  function greet(template, name) { line.textContent = template.replace('NAME', name); }

  const known = load();
  if (known) {
    greet(WELCOME_BACK, known);
    return;
  }
  box.addEventListener('close', () => {
    const name = input.value.trim();
    if (box.returnValue === 'ok' && name) {
      save(name);
      greet(GREETING, name);
    }
  });
  box.showModal();
})();
</script>
