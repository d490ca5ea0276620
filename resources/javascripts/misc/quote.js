<!-- Quote of the day: shows one saying from a list, a different one each day
     (the same one all day long for every visitor), with a button to read
     another one.
     To change: the QUOTES list - add as many as you like. -->
<figure id="qm-quote" class="qm-quote">
  <blockquote id="qm-quote-text"></blockquote>
  <figcaption id="qm-quote-source"></figcaption>
  <button type="button" id="qm-quote-another">Another one</button>
</figure>
<style>
  .qm-quote { max-width: 32em; margin: 1em 0; padding: 0.8em 1.2em; background: #FFF8E8;
    border-left: 6px solid #800000; font: 15px Georgia, serif; }
  .qm-quote blockquote { margin: 0; font-style: italic; font-size: 17px; }
  .qm-quote blockquote::before { content: "\201C"; }
  .qm-quote blockquote::after { content: "\201D"; }
  .qm-quote figcaption { margin: 0.4em 0; text-align: right; color: #800000; }
  .qm-quote figcaption:not(:empty)::before { content: "\2014  "; }
  .qm-quote button { font: 12px Arial, Helvetica, sans-serif; }
</style>
<script>
(() => {
  // Each entry: the saying and where it comes from ('' when nobody knows).
  const QUOTES = [
    ['Rome was not built in a day.', 'Proverb'],
    ['Little strokes fell great oaks.', 'Proverb'],
    ['Well begun is half done.', 'Proverb'],
    ['The early bird catches the worm.', 'Proverb'],
    ['A journey of a thousand miles begins with a single step.', 'Proverb'],
    ['Measure twice, cut once.', 'Carpenters\' saying'],
    ['Still waters run deep.', 'Proverb'],
    ['Necessity is the mother of invention.', 'Proverb'],
    ['Many hands make light work.', 'Proverb'],
    ['Practice makes perfect.', 'Proverb'],
    ['A page with no visitors is a letter never posted.', ''],
    ['Write the page you would like to read.', ''],
    ['Every good site was once an empty file.', ''],
    ['Save early, save often.', 'Advice to every writer'],
    ['Keep it simple: the best markup is the markup nobody has to fix.', '']
  ];

  const text = document.getElementById('qm-quote-text');
  const source = document.getElementById('qm-quote-source');
  if (!text || !QUOTES.length) return;

  // Days since 1 January 1970 in the visitor's own time zone: the quote changes at local midnight.
  const now = new Date();
  const dayNumber = Math.floor((now.getTime() - now.getTimezoneOffset() * 60000) / 86400000);
  let index = dayNumber % QUOTES.length;

  function show() {
    const [saying, from] = QUOTES[index];
    text.textContent = saying;
    source.textContent = from;
  }
  document.getElementById('qm-quote-another').addEventListener('click', () => {
    index = (index + 1) % QUOTES.length;
    show();
  });
  show();
})();
</script>
