<!-- Search engine: a search box that finds words in this page, marks every
     match in yellow and jumps from one to the next.
     Nothing needs changing; MARK_COLOR and CURRENT_COLOR set the colours.
     Text inside the search form itself, scripts and styles is not searched. -->
<form id="qm-find" class="qm-find" role="search">
  <label for="qm-find-text">Search this page:</label>
  <input id="qm-find-text" type="search" size="20" required>
  <button type="submit">Find</button>
  <button type="button" id="qm-find-next" disabled>Next</button>
  <span id="qm-find-status" aria-live="polite"></span>
</form>
<style>
  .qm-find { font: 14px Arial, Helvetica, sans-serif; margin: 0.5em 0; }
  .qm-find input, .qm-find button { font: inherit; }
  #qm-find-status { margin-left: 0.5em; color: #800000; }
</style>
<script>
(() => {
  const MARK_COLOR = '#FFFF66';
  const CURRENT_COLOR = '#FF9933';
  const SKIP = new Set(['SCRIPT', 'STYLE', 'NOSCRIPT', 'TEXTAREA', 'INPUT', 'SELECT', 'OPTION', 'TEMPLATE']);

  const form = document.getElementById('qm-find');
  const input = document.getElementById('qm-find-text');
  const next = document.getElementById('qm-find-next');
  const status = document.getElementById('qm-find-status');
  if (!form) return;
  let marks = [];
  let current = -1;

  // Put the page back as it was: unwrap the marks and rejoin the split text.
  function clear() {
    const parents = new Set();
    for (const mark of marks) {
      const parent = mark.parentNode;
      if (!parent) continue;
      parent.replaceChild(document.createTextNode(mark.textContent), mark);
      parents.add(parent);
    }
    parents.forEach((p) => p.normalize());
    marks = [];
    current = -1;
  }

  function textNodes() {
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT, {
      acceptNode(node) {
        for (let el = node.parentElement; el; el = el.parentElement) {
          if (el === form || SKIP.has(el.tagName)) return NodeFilter.FILTER_REJECT;
        }
        return node.nodeValue.trim() ? NodeFilter.FILTER_ACCEPT : NodeFilter.FILTER_REJECT;
      }
    });
    const nodes = [];
    while (walker.nextNode()) nodes.push(walker.currentNode);
    return nodes;
  }

  function find(word) {
    clear();
    const needle = word.toLowerCase();
    for (const node of textNodes()) {
      let rest = node;
      let at = rest.nodeValue.toLowerCase().indexOf(needle);
      while (at >= 0) {
        const hit = rest.splitText(at);
        rest = hit.splitText(needle.length);
        const mark = document.createElement('mark');
        mark.style.background = MARK_COLOR;
        hit.parentNode.replaceChild(mark, hit);
        mark.appendChild(hit);
        marks.push(mark);
        at = rest.nodeValue.toLowerCase().indexOf(needle);
      }
    }
  }

  function show(index) {
    if (current >= 0) marks[current].style.background = MARK_COLOR;
    current = index;
    marks[current].style.background = CURRENT_COLOR;
    marks[current].scrollIntoView({ block: 'center', behavior: 'smooth' });
    status.textContent = 'Match ' + (current + 1) + ' of ' + marks.length;
  }

  form.addEventListener('submit', (e) => {
    e.preventDefault();
    const word = input.value.trim();
    if (!word) return;
    find(word);
    next.disabled = marks.length < 2;
    if (marks.length) show(0);
    else status.textContent = '"' + word + '" is not on this page.';
  });
  next.addEventListener('click', () => {
    if (marks.length) show((current + 1) % marks.length);
  });
  input.addEventListener('input', () => {
    if (!input.value) { clear(); status.textContent = ''; next.disabled = true; }
  });
})();
</script>
