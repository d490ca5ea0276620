<!-- Search engine: a search box for your whole site. It looks through a list
     of your pages, kept in this script, and shows the pages whose title,
     description or key words contain what the visitor typed, best first.
     To change: the PAGES list - one line per page of your site with its
     address, title, a short description and some key words. -->
<form id="qm-sitesearch" class="qm-sitesearch" role="search">
  <label for="qm-sitesearch-words">Search this site:</label>
  <input id="qm-sitesearch-words" type="search" size="24" required>
  <button type="submit">Search</button>
  <p id="qm-sitesearch-count" class="qm-sitesearch-count" aria-live="polite"></p>
  <ol id="qm-sitesearch-results" class="qm-sitesearch-results"></ol>
</form>
<style>
  .qm-sitesearch { font: 14px Arial, Helvetica, sans-serif; }
  .qm-sitesearch input, .qm-sitesearch button { font: inherit; }
  .qm-sitesearch-count { color: #800000; }
  .qm-sitesearch-results li { margin-bottom: 0.6em; }
  .qm-sitesearch-results a { font-weight: bold; color: #800000; }
  .qm-sitesearch-results span { display: block; color: #444444; }
</style>
<script>
(() => {
  const PAGES = [
    { url: 'index.html', title: 'Home', text: 'Welcome page and latest news', keys: 'home welcome start' },
    { url: 'photos.html', title: 'Photo album', text: 'Pictures of our holidays by the sea', keys: 'pictures holidays sea beach' },
    { url: 'recipes.html', title: 'Recipes', text: 'Family recipes: cakes, soups and jams', keys: 'cooking kitchen cake soup jam' },
    { url: 'garden.html', title: 'The garden', text: 'Vegetables and flowers through the seasons', keys: 'garden vegetables flowers seasons' },
    { url: 'contact.html', title: 'Contact', text: 'How to write to us', keys: 'mail email address contact' }
  ];

  const form = document.getElementById('qm-sitesearch');
  const words = document.getElementById('qm-sitesearch-words');
  const count = document.getElementById('qm-sitesearch-count');
  const list = document.getElementById('qm-sitesearch-results');
  if (!form) return;

  // Accents and case are ignored: "creme" finds the word written with an accent.
  const plain = (s) => s.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase();

  const wordsOf = (s) => plain(s).split(/[^\p{L}\p{N}]+/u).filter(Boolean);
  // A typed word matches the start of a word ("cook" finds "cooking").
  const has = (list, term) => list.some((w) => w.startsWith(term));

  // A word in the title counts most, then in the key words, then in the description.
  function score(page, terms) {
    const title = wordsOf(page.title);
    const keys = wordsOf(page.keys);
    const text = wordsOf(page.text);
    let total = 0;
    for (const term of terms) {
      const s = (has(title, term) ? 5 : 0) + (has(keys, term) ? 3 : 0) + (has(text, term) ? 1 : 0);
      if (!s) return 0;   // every word typed must be found somewhere
      total += s;
    }
    return total;
  }

  form.addEventListener('submit', (e) => {
    e.preventDefault();
    const terms = wordsOf(words.value);
    list.replaceChildren();
    if (!terms.length) { count.textContent = ''; return; }
    const found = PAGES.map((page) => ({ page, s: score(page, terms) }))
      .filter((r) => r.s > 0)
      .sort((a, b) => b.s - a.s);
    count.textContent = found.length
      ? found.length + (found.length === 1 ? ' page found.' : ' pages found.')
      : 'No page matches "' + words.value.trim() + '".';
    for (const { page } of found) {
      const li = document.createElement('li');
      const a = document.createElement('a');
      a.href = page.url;
      a.textContent = page.title;
      const span = document.createElement('span');
      span.textContent = page.text;
      li.append(a, span);
      list.append(li);
    }
  });
})();
</script>
