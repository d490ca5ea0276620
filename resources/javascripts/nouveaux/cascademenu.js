<!-- Cascading menu: a vertical menu whose entries open sub-menus to their
     right, which can open sub-menus of their own.
     To change: the list items below. An entry with a sub-menu is a <button>
     followed by a nested <ul>; a plain entry is a link. Sub-menus open when
     the mouse rests on them or when they are clicked (keyboard and touch). -->
<nav id="qm-cascade" class="qm-cascade" aria-label="Site menu">
  <ul>
    <li><a href="index.html">Home</a></li>
    <li>
      <button type="button">Products</button>
      <ul>
        <li><a href="software.html">Software</a></li>
        <li>
          <button type="button">Hardware</button>
          <ul>
            <li><a href="computers.html">Computers</a></li>
            <li><a href="printers.html">Printers</a></li>
            <li><a href="screens.html">Screens</a></li>
          </ul>
        </li>
        <li><a href="books.html">Books</a></li>
      </ul>
    </li>
    <li>
      <button type="button">About us</button>
      <ul>
        <li><a href="team.html">The team</a></li>
        <li><a href="contact.html">Contact</a></li>
      </ul>
    </li>
  </ul>
</nav>
<style>
  .qm-cascade ul { list-style: none; margin: 0; padding: 0; width: 11em;
    background: #FFF8E8; border: 1px solid #800000; font: 14px Arial, Helvetica, sans-serif; }
  .qm-cascade li { position: relative; }
  .qm-cascade a, .qm-cascade button { display: block; box-sizing: border-box; width: 100%;
    padding: 0.4em 0.7em; color: #800000; text-decoration: none; text-align: left;
    background: none; border: 0; font: inherit; cursor: pointer; }
  .qm-cascade button::after { content: "\25B8"; float: right; }
  .qm-cascade a:hover, .qm-cascade a:focus,
  .qm-cascade button:hover, .qm-cascade button:focus,
  .qm-cascade li.qm-open > button { background: #800000; color: #FFFFFF; }
  .qm-cascade li > ul { display: none; position: absolute; left: 100%; top: -1px; z-index: 10; }
  .qm-cascade li.qm-open > ul { display: block; }
</style>
<script>
(() => {
  const CLOSE_DELAY = 300;   // ms the mouse may stray before a sub-menu closes

  const nav = document.getElementById('qm-cascade');
  if (!nav) return;

  function setOpen(li, open) {
    li.classList.toggle('qm-open', open);
    if (!open) delete li.dataset.qmClicked;
    li.querySelector(':scope > button').setAttribute('aria-expanded', String(open));
    if (!open) {
      li.querySelectorAll('li.qm-open').forEach((inner) => setOpen(inner, false));
    }
  }
  // Opening one branch closes its siblings, so only one path is open at a time.
  function openOnly(li) {
    for (const sibling of li.parentElement.children) {
      if (sibling !== li && sibling.classList.contains('qm-open')) setOpen(sibling, false);
    }
    setOpen(li, true);
  }

  nav.querySelectorAll('li').forEach((li) => {
    const button = li.querySelector(':scope > button');
    if (!button) return;
    button.setAttribute('aria-expanded', 'false');
    let timer = 0;
    li.addEventListener('mouseenter', () => { clearTimeout(timer); openOnly(li); });
    li.addEventListener('mouseleave', () => {
      timer = setTimeout(() => setOpen(li, false), CLOSE_DELAY);
    });
    // A click closes only what a click opened: a mouse user who clicks the entry the
    // hover has just opened must not see it shut. Touch gives a hover, then a click.
    button.addEventListener('click', () => {
      if (li.classList.contains('qm-open') && li.dataset.qmClicked) setOpen(li, false);
      else { openOnly(li); li.dataset.qmClicked = '1'; }
    });
  });

  // A click elsewhere or the Escape key closes every open sub-menu.
  document.addEventListener('click', (e) => {
    if (!nav.contains(e.target)) nav.querySelectorAll('li.qm-open').forEach((li) => setOpen(li, false));
  });
  nav.addEventListener('keydown', (e) => {
    if (e.key !== 'Escape') return;
    const li = e.target.closest('li.qm-open') || e.target.closest('li')?.parentElement.closest('li.qm-open');
    if (li) {
      setOpen(li, false);
      li.querySelector(':scope > button').focus();
    }
  });
})();
</script>
