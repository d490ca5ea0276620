<!-- Rolling image: a picture that changes when the mouse rolls over it (or
     when it gets the keyboard focus) and changes back when the mouse leaves.
     To change: put your own pictures in src (normal) and data-over (under the
     mouse), e.g. src="home.gif" data-over="home-lit.gif", and the link's
     address. Both pictures should have the same size. The two drawings given
     here are built into the page, so the snippet works before you change it.
     Any image with the class "qm-rollover" and a data-over attribute rolls. -->
<a href="index.html"><img class="qm-rollover" width="160" height="48" alt="Home page"
  src="data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg' width='160' height='48'%3E%3Crect x='1' y='1' width='158' height='46' rx='10' fill='%23800000'/%3E%3Ctext x='80' y='31' font-family='Arial' font-size='20' font-weight='bold' fill='%23FFFFFF' text-anchor='middle'%3EHome%3C/text%3E%3C/svg%3E"
  data-over="data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg' width='160' height='48'%3E%3Crect x='1' y='1' width='158' height='46' rx='10' fill='%23FF9900' stroke='%23800000' stroke-width='2'/%3E%3Ctext x='80' y='31' font-family='Arial' font-size='20' font-weight='bold' fill='%23800000' text-anchor='middle'%3EHome %E2%86%92%3C/text%3E%3C/svg%3E"></a>
<script>
(() => {
  document.querySelectorAll('img.qm-rollover[data-over]').forEach((img) => {
    if (img.dataset.qmRolling) return;   // already set up by another copy of this snippet
    img.dataset.qmRolling = '1';
    const normal = img.getAttribute('src');
    const over = img.dataset.over;
    new Image().src = over;   // load it now so the swap shows at once
    const link = img.closest('a') || img;
    const on = () => { img.src = over; };
    const off = () => { img.src = normal; };
    link.addEventListener('mouseenter', on);
    link.addEventListener('mouseleave', off);
    link.addEventListener('focus', on);
    link.addEventListener('blur', off);
  });
})();
</script>
