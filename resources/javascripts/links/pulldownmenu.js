<!-- Scrolling menu (pull-down): a button that rolls a list of links open
     beneath it; a second click, a click elsewhere or the Escape key rolls
     it up again. The arrow keys move through the open list.
     To change: the button's text and the links in the list. -->
<div id="qm-pulldown" class="qm-pulldown">
  <button type="button" id="qm-pulldown-button" aria-expanded="false" aria-controls="qm-pulldown-list">
    Go to &#9662;</button>
  <ul id="qm-pulldown-list">
    <li><a href="index.html">Home</a></li>
    <li><a href="news.html">News</a></li>
    <li><a href="photos.html">Photo album</a></li>
    <li><a href="links.html">Links</a></li>
    <li><a href="contact.html">Contact</a></li>
  </ul>
</div>
<style>
  .qm-pulldown { position: relative; display: inline-block; font: 14px Arial, Helvetica, sans-serif; }
  .qm-pulldown button { font: inherit; color: #FFFFFF; background: #800000; border: 0;
    border-radius: 4px; padding: 0.4em 1em; cursor: pointer; }
  .qm-pulldown ul { position: absolute; left: 0; top: 100%; z-index: 100; min-width: 100%;
    margin: 2px 0 0; padding: 0; list-style: none; background: #FFF8E8; border: 1px solid #800000;
    max-height: 0; overflow: hidden; visibility: hidden;
    transition: max-height 0.3s ease, visibility 0s linear 0.3s; }
  .qm-pulldown.qm-open ul { max-height: 20em; visibility: visible; transition: max-height 0.3s ease; }
  .qm-pulldown a { display: block; padding: 0.35em 1em; color: #800000; text-decoration: none; white-space: nowrap; }
  .qm-pulldown a:hover, .qm-pulldown a:focus { background: #800000; color: #FFFFFF; }
</style>
<script>
(() => {
  const box = document.getElementById('qm-pulldown');
  const button = document.getElementById('qm-pulldown-button');
  if (!box || !button) return;
  const links = Array.from(box.querySelectorAll('a'));

  function setOpen(open) {
    box.classList.toggle('qm-open', open);
    button.setAttribute('aria-expanded', String(open));
  }
  button.addEventListener('click', () => setOpen(!box.classList.contains('qm-open')));
  document.addEventListener('click', (e) => { if (!box.contains(e.target)) setOpen(false); });
  box.addEventListener('keydown', (e) => {
    const at = links.indexOf(document.activeElement);
    if (e.key === 'Escape') { setOpen(false); button.focus(); }
    else if (e.key === 'ArrowDown') {
      setOpen(true);
      links[Math.min(at + 1, links.length - 1)].focus();
    } else if (e.key === 'ArrowUp') {
      if (at > 0) links[at - 1].focus(); else button.focus();
    } else return;
    e.preventDefault();
  });
})();
</script>
