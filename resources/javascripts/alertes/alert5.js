<!-- Entrance confirmation: before the page can be seen, visitors are asked
     whether they want to enter. "Enter" shows the page; "Leave" goes back to
     the page they came from, or to LEAVE_TO when there is none.
     To change: the question in the <dialog> and LEAVE_TO. Paste it at the top
     of the body so the question comes before anything else. -->
<dialog id="qm-entrance">
  <p>This site contains pictures of very large spiders.<br>Do you want to enter?</p>
  <form method="dialog">
    <button value="enter" autofocus>Enter</button>
    <button value="leave">Leave</button>
  </form>
</dialog>
<style>
  #qm-entrance { border: 2px solid #800000; border-radius: 8px; padding: 1em 1.5em;
    font: 15px Arial, Helvetica, sans-serif; text-align: center; max-width: 26em; }
  #qm-entrance button { font: inherit; min-width: 6em; }
  /* The backdrop hides the page until the visitor has answered. */
  #qm-entrance::backdrop { background: #404040; }
</style>
<script>
(() => {
  const LEAVE_TO = 'about:blank';

  const box = document.getElementById('qm-entrance');
  if (!box || typeof box.showModal !== 'function') return;

  // Escape would skip the question: keep the box open until a button is chosen.
  box.addEventListener('cancel', (e) => e.preventDefault());
  box.addEventListener('close', () => {
    if (box.returnValue === 'enter') return;
    if (box.returnValue !== 'leave') { box.showModal(); return; }
    if (window.history.length > 1) window.history.back();
    else window.location.replace(LEAVE_TO);
  });
  box.showModal();
})();
</script>
