<!-- OnExit message: says goodbye when the visitor is about to leave.
     When the mouse leaves the page through the top edge (towards the tabs,
     the address bar or the close button) a goodbye box appears, once per visit.
     Set ASK_BEFORE_LEAVING to true to also make the browser ask "Leave site?"
     when the page is closed: browsers show their own wording for that question,
     and only after the visitor has clicked or typed something in the page. -->
<dialog id="qm-goodbye">
  <p>Leaving already? Thank you for your visit - come back soon!</p>
  <form method="dialog"><button autofocus>Close</button></form>
</dialog>
<style>
  #qm-goodbye { border: 2px solid #800000; border-radius: 8px; padding: 1em 1.5em;
    font: 15px Arial, Helvetica, sans-serif; text-align: center; max-width: 26em; }
  #qm-goodbye button { font: inherit; min-width: 6em; }
</style>
<script>
(() => {
  const ASK_BEFORE_LEAVING = false;

  const KEY = 'qm-goodbye-said';

  const box = document.getElementById('qm-goodbye');
  if (!box || typeof box.showModal !== 'function') return;
  let said = false;
  try { said = sessionStorage.getItem(KEY) === '1'; } catch (e) { /* then once per page */ }

  document.addEventListener('mouseout', (e) => {
    // relatedTarget is null when the mouse leaves the document altogether.
    if (said || e.relatedTarget || e.clientY > 0) return;
    said = true;
    try { sessionStorage.setItem(KEY, '1'); } catch (e2) { /* once per page then */ }
    box.showModal();
  });

  if (ASK_BEFORE_LEAVING) {
    window.addEventListener('beforeunload', (e) => {
      e.preventDefault();
      e.returnValue = '';   // older browsers want a value before they ask
    });
  }
})();
</script>
