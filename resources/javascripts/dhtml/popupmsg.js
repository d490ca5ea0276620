<!-- Links: each link shows a little description box that follows the mouse
     while it is over the link (and appears under the link when it gets the
     keyboard focus), so visitors know where a link leads before clicking.
     To change: the links below; the description of a link is its
     data-popup attribute. Any link of the page with a data-popup attribute
     gets a box, wherever it is. -->
<ul class="qm-popuplinks">
  <li><a href="news.html" data-popup="What happened this month, with photos.">News</a></li>
  <li><a href="tips.html" data-popup="Small tricks for writing web pages by hand.">Tips and tricks</a></li>
  <li><a href="guestbook.html" data-popup="Leave a word for us and read what other visitors wrote.">Guest book</a></li>
</ul>
<div id="qm-popupmsg" class="qm-popupmsg" role="tooltip" hidden></div>
<style>
  .qm-popuplinks { font: 15px Arial, Helvetica, sans-serif; }
  .qm-popupmsg { position: fixed; z-index: 1000; max-width: 16em; padding: 0.4em 0.7em;
    background: #FFFFE0; color: #333333; border: 1px solid #800000; border-radius: 4px;
    font: 13px Arial, Helvetica, sans-serif; box-shadow: 2px 2px 5px rgba(0, 0, 0, 0.3);
    pointer-events: none; }
  .qm-popupmsg[hidden] { display: none; }
</style>
<script>
(() => {
  const box = document.getElementById('qm-popupmsg');
  if (!box) return;

  // Keep the box inside the window, on the side of the pointer where there is room.
  function place(x, y) {
    const w = box.offsetWidth;
    const h = box.offsetHeight;
    const left = x + 14 + w > window.innerWidth ? x - w - 10 : x + 14;
    const top = y + 18 + h > window.innerHeight ? y - h - 10 : y + 18;
    box.style.left = Math.max(0, left) + 'px';
    box.style.top = Math.max(0, top) + 'px';
  }
  function show(link) {
    box.textContent = link.dataset.popup;
    box.hidden = false;
    link.setAttribute('aria-describedby', 'qm-popupmsg');
  }
  const hide = () => { box.hidden = true; };

  document.querySelectorAll('a[data-popup]').forEach((link) => {
    link.addEventListener('mouseenter', (e) => { show(link); place(e.clientX, e.clientY); });
    link.addEventListener('mousemove', (e) => place(e.clientX, e.clientY));
    link.addEventListener('mouseleave', hide);
    link.addEventListener('focus', () => {
      show(link);
      const r = link.getBoundingClientRect();
      place(r.left, r.bottom - 10);
    });
    link.addEventListener('blur', hide);
  });
  document.addEventListener('keydown', (e) => { if (e.key === 'Escape') hide(); });
})();
</script>
