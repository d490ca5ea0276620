<!-- Scrolling menu: a drop-down list of pages; choosing one goes there.
     To change: the <option> lines (value = address, text = what visitors see).
     Set GO_AT_ONCE to false to wait for the Go button instead. -->
<form id="qm-jump" class="qm-jump">
  <label for="qm-jump-list">Go to:</label>
  <select id="qm-jump-list">
    <option value="">Choose a page...</option>
    <option value="index.html">Home</option>
    <option value="news.html">News</option>
    <option value="photos.html">Photo album</option>
    <option value="links.html">My favourite links</option>
    <option value="contact.html">Contact</option>
  </select>
  <button type="submit">Go</button>
</form>
<style>
  .qm-jump { font: 14px Arial, Helvetica, sans-serif; margin: 0.5em 0; }
  .qm-jump select, .qm-jump button { font: inherit; }
</style>
<script>
(() => {
  const GO_AT_ONCE = true;

  const form = document.getElementById('qm-jump');
  const list = document.getElementById('qm-jump-list');
  if (!form || !list) return;

  function go() {
    const address = list.value;
    if (address) window.location.assign(address);
  }
  form.addEventListener('submit', (e) => { e.preventDefault(); go(); });
  if (GO_AT_ONCE) list.addEventListener('change', go);
  // Coming back with the Back button shows the first line again, not the page just left.
  window.addEventListener('pageshow', () => { list.selectedIndex = 0; });
})();
</script>
