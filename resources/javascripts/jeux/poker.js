<!-- Poker: five-card draw video poker ("Jacks or better").
     Press Deal, click the cards you want to keep (they show HELD), then press
     Draw to replace the others. A pair of jacks or better wins; the table
     below the cards shows what each hand pays for one credit bet.
     To change: START_CREDITS and the PAYS table. -->
<div id="qm-poker" class="qm-poker">
  <div class="qm-poker-cards" id="qm-poker-cards"></div>
  <p class="qm-poker-message" id="qm-poker-message" aria-live="polite">Press Deal to start.</p>
  <div>
    Credits: <strong id="qm-poker-credits"></strong>
    &nbsp; Bet: <select id="qm-poker-bet"><option>1</option><option>2</option><option>3</option><option>4</option><option selected>5</option></select>
    <button type="button" id="qm-poker-deal">Deal</button>
  </div>
  <table class="qm-poker-pays" id="qm-poker-pays"></table>
</div>
<style>
  .qm-poker { display: inline-block; padding: 0.8em 1.2em; background: #00205B; color: #FFFFFF;
    border-radius: 10px; font: 15px Arial, Helvetica, sans-serif; }
  .qm-poker-cards { display: flex; gap: 0.5em; min-height: 7em; }
  .qm-poker-card { width: 3.6em; height: 5.2em; background: #FFFFFF; color: #000000;
    border: 2px solid #CCCCCC; border-radius: 8px; font: bold 22px Georgia, serif; cursor: pointer;
    display: flex; flex-direction: column; align-items: center; justify-content: center; padding: 0; }
  .qm-poker-card.qm-poker-red { color: #C00000; }
  .qm-poker-card.qm-poker-held { border-color: #FFCC00; box-shadow: 0 0 0 3px #FFCC00; }
  .qm-poker-card small { font: bold 11px Arial, Helvetica, sans-serif; color: #806000; min-height: 1.2em; }
  .qm-poker-message { font-weight: bold; color: #FFCC00; min-height: 1.2em; }
  .qm-poker button, .qm-poker select { font: inherit; }
  .qm-poker-pays { margin-top: 0.6em; border-collapse: collapse; font-size: 12px; }
  .qm-poker-pays td { padding: 0 0.8em 0 0; }
  .qm-poker-pays tr.qm-poker-win { color: #FFCC00; font-weight: bold; }
</style>
<script>
(() => {
  const START_CREDITS = 100;
  // Paid per credit bet, best hand first.
  const PAYS = [
    ['Royal flush', 250], ['Straight flush', 50], ['Four of a kind', 25], ['Full house', 9],
    ['Flush', 6], ['Straight', 4], ['Three of a kind', 3], ['Two pairs', 2], ['Jacks or better', 1]
  ];
  const SUITS = ['\u2660', '\u2665', '\u2666', '\u2663'];
  const RANKS = ['2', '3', '4', '5', '6', '7', '8', '9', '10', 'J', 'Q', 'K', 'A'];

  const $ = (id) => document.getElementById('qm-poker-' + id);
  if (!$('deal')) return;
  let deck = [];
  let hand = [];
  let held = [false, false, false, false, false];
  let credits = START_CREDITS;
  let bet = 0;
  let drawing = false;   // true between Deal and Draw

  function shuffled() {
    const cards = [];
    for (const suit of SUITS) for (let r = 0; r < RANKS.length; r++) cards.push({ r, suit });
    for (let i = cards.length - 1; i > 0; i--) {
      const j = Math.floor(Math.random() * (i + 1));
      [cards[i], cards[j]] = [cards[j], cards[i]];
    }
    return cards;
  }

  // Name of the best paying hand, or '' for none. r is 0 for a two ... 12 for an ace.
  function evaluate(cards) {
    const counts = new Map();
    for (const c of cards) counts.set(c.r, (counts.get(c.r) || 0) + 1);
    const groups = [...counts.values()].sort((a, b) => b - a);
    const flush = cards.every((c) => c.suit === cards[0].suit);
    const ranks = [...counts.keys()].sort((a, b) => a - b);
    const wheel = ranks.join() === '0,1,2,3,12';   // ace low: A-2-3-4-5
    const straight = counts.size === 5 && (ranks[4] - ranks[0] === 4 || wheel);
    if (straight && flush) return ranks[0] === 8 ? 'Royal flush' : 'Straight flush';
    if (groups[0] === 4) return 'Four of a kind';
    if (groups[0] === 3 && groups[1] === 2) return 'Full house';
    if (flush) return 'Flush';
    if (straight) return 'Straight';
    if (groups[0] === 3) return 'Three of a kind';
    if (groups[0] === 2 && groups[1] === 2) return 'Two pairs';
    for (const [r, n] of counts) if (n === 2 && r >= 9) return 'Jacks or better';
    return '';
  }

  function showPays(win) {
    $('pays').replaceChildren(...PAYS.map(([name, pay]) => {
      const tr = document.createElement('tr');
      if (name === win) tr.className = 'qm-poker-win';
      tr.innerHTML = '<td></td><td></td>';
      tr.cells[0].textContent = name;
      tr.cells[1].textContent = pay * Math.max(bet, 1);
      return tr;
    }));
  }
  function render() {
    $('cards').replaceChildren(...hand.map((c, i) => {
      const b = document.createElement('button');
      b.type = 'button';
      b.className = 'qm-poker-card';
      if (c.suit === '\u2665' || c.suit === '\u2666') b.classList.add('qm-poker-red');
      if (held[i]) b.classList.add('qm-poker-held');
      b.append(RANKS[c.r] + c.suit);
      const tag = document.createElement('small');
      tag.textContent = held[i] ? 'HELD' : '';
      b.append(tag);
      b.setAttribute('aria-pressed', String(held[i]));
      b.disabled = !drawing;
      b.addEventListener('click', () => { held[i] = !held[i]; render(); });
      return b;
    }));
    $('credits').textContent = credits;
    $('deal').textContent = drawing ? 'Draw' : 'Deal';
    $('bet').disabled = drawing;
  }

  function deal() {
    bet = Number($('bet').value);
    if (bet > credits) { $('message').textContent = 'Not enough credits: lower your bet.'; return; }
    credits -= bet;
    deck = shuffled();
    hand = deck.splice(0, 5);
    held = [false, false, false, false, false];
    drawing = true;
    const now = evaluate(hand);
    $('message').textContent = (now ? now + '! ' : '') + 'Click the cards to hold, then Draw.';
    showPays(now);
    render();
  }
  function drawCards() {
    hand = hand.map((c, i) => (held[i] ? c : deck.pop()));
    held = [false, false, false, false, false];
    drawing = false;
    const win = evaluate(hand);
    const pay = win ? PAYS.find(([name]) => name === win)[1] * bet : 0;
    credits += pay;
    let text = win ? win + ': you win ' + pay + ' credits!' : 'No win this time.';
    if (credits < 1) {
      credits = START_CREDITS;
      text += ' Out of credits: here are ' + START_CREDITS + ' more.';
    }
    $('message').textContent = text;
    showPays(win);
    render();
  }

  $('deal').addEventListener('click', () => (drawing ? drawCards() : deal()));
  showPays('');
  render();
})();
</script>
