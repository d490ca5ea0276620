<!-- Bookmark reminder: after a short while on the page, a small box reminds
     visitors how to bookmark it. Browsers do not let pages add bookmarks
     themselves, so the box shows the key to press.
     To change: DELAY (seconds) and the texts. "Don't remind me" is
     remembered by the visitor's browser. -->
<div id="qm-bookmark" class="qm-bookmark" role="status" hidden>
  <span id="qm-bookmark-text"></span>
  <button type="button" id="qm-bookmark-close">OK</button>
  <button type="button" id="qm-bookmark-never">Don't remind me</button>
</div>
<style>
  .qm-bookmark { position: fixed; right: 1em; bottom: 1em; z-index: 1000; max-width: 22em;
    padding: 0.7em 1em; background: #FFF8E8; border: 2px solid #800000; border-radius: 8px;
    font: 14px Arial, Helvetica, sans-serif; box-shadow: 3px 3px 8px rgba(0, 0, 0, 0.3); }
  .qm-bookmark[hidden] { display: none; }
  .qm-bookmark button { font: inherit; margin-top: 0.5em; }
</style>
<script>
(() => {
  const DELAY = 20;
  const TEXT = 'Like this page? Press KEYS to bookmark it and find it again easily.';
  const KEY = 'qm-bookmark-never';

  const box = document.getElementById('qm-bookmark');
  if (!box) return;
  let never = false;
  try { never = localStorage.getItem(KEY) === '1'; } catch (e) { /* remind anyway */ }
  if (never) return;

  const mac = /Mac|iPhone|iPad/.test(navigator.userAgent);
  document.getElementById('qm-bookmark-text').textContent = TEXT.replace('KEYS', mac ? 'Cmd+D' : 'Ctrl+D');
  document.getElementById('qm-bookmark-close').addEventListener('click', () => { box.hidden = true; });
  document.getElementById('qm-bookmark-never').addEventListener('click', () => {
    box.hidden = true;
    try { localStorage.setItem(KEY, '1'); } catch (e) { /* asked again next visit */ }
  });
  setTimeout(() => { box.hidden = false; }, DELAY * 1000);
})();
</script>
