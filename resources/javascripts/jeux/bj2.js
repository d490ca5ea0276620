<!-- Black Jack: play against the bank. Get closer to 21 than the dealer
     without going over. Face cards count 10, aces 1 or 11. The dealer draws
     to 16 and stands on 17. A Black Jack (ace and a ten-card) pays 3 to 2.
     To change: START_CHIPS, the bets in the list, DECKS. -->
<div id="qm-bj" class="qm-bj">
  <div class="qm-bj-row"><strong>Dealer</strong> <span class="qm-bj-total" id="qm-bj-dealer-total"></span></div>
  <div class="qm-bj-hand" id="qm-bj-dealer"></div>
  <div class="qm-bj-row"><strong>You</strong> <span class="qm-bj-total" id="qm-bj-player-total"></span></div>
  <div class="qm-bj-hand" id="qm-bj-player"></div>
  <p class="qm-bj-message" id="qm-bj-message" aria-live="polite">Choose your bet and press Deal.</p>
  <div class="qm-bj-row">
    Chips: <strong id="qm-bj-chips"></strong>
    &nbsp; Bet: <select id="qm-bj-bet"><option>5</option><option selected>10</option><option>25</option><option>50</option></select>
    <button type="button" id="qm-bj-deal">Deal</button>
    <button type="button" id="qm-bj-hit" disabled>Hit</button>
    <button type="button" id="qm-bj-stand" disabled>Stand</button>
    <button type="button" id="qm-bj-double" disabled>Double</button>
  </div>
</div>
<style>
  .qm-bj { display: inline-block; padding: 0.8em 1.2em; background: #0B6623; color: #FFFFFF;
    border: 4px solid #5C3A1E; border-radius: 12px; font: 15px Arial, Helvetica, sans-serif; }
  .qm-bj-row { margin: 0.4em 0; }
  .qm-bj-hand { min-height: 5.2em; }
  .qm-bj-card { display: inline-block; width: 3em; height: 4.4em; margin: 0.2em; padding: 0.2em;
    box-sizing: border-box; background: #FFFFFF; color: #000000; border: 1px solid #333333;
    border-radius: 6px; font: bold 20px Georgia, serif; text-align: center; line-height: 1.9em; }
  .qm-bj-card.qm-bj-red { color: #C00000; }
  .qm-bj-card.qm-bj-back { background: repeating-linear-gradient(45deg, #1E3C8C 0 5px, #3050B0 5px 10px); }
  .qm-bj-message { font-weight: bold; min-height: 1.2em; color: #FFFF99; }
  .qm-bj button, .qm-bj select { font: inherit; }
</style>
<script>
(() => {
  const START_CHIPS = 200;
  const DECKS = 2;
  const SUITS = ['\u2660', '\u2665', '\u2666', '\u2663'];
  const RANKS = ['A', '2', '3', '4', '5', '6', '7', '8', '9', '10', 'J', 'Q', 'K'];

  const $ = (id) => document.getElementById('qm-bj-' + id);
  if (!$('deal')) return;
  let shoe = [];
  let dealer = [];
  let player = [];
  let chips = START_CHIPS;
  let bet = 0;
  let playing = false;

  function newShoe() {
    shoe = [];
    for (let d = 0; d < DECKS; d++) {
      for (const suit of SUITS) for (const rank of RANKS) shoe.push({ rank, suit });
    }
    for (let i = shoe.length - 1; i > 0; i--) {   // Fisher-Yates shuffle
      const j = Math.floor(Math.random() * (i + 1));
      [shoe[i], shoe[j]] = [shoe[j], shoe[i]];
    }
  }
  function draw() {
    if (shoe.length === 0) newShoe();
    return shoe.pop();
  }

  // Best total: aces count 11 while that does not bust the hand.
  function total(hand) {
    let sum = 0;
    let aces = 0;
    for (const c of hand) {
      if (c.rank === 'A') { sum += 11; aces++; }
      else if ('JQK'.includes(c.rank)) sum += 10;
      else sum += Number(c.rank);
    }
    while (sum > 21 && aces > 0) { sum -= 10; aces--; }
    return sum;
  }
  const blackjack = (hand) => hand.length === 2 && total(hand) === 21;

  function cardElement(card, hidden) {
    const el = document.createElement('span');
    el.className = 'qm-bj-card';
    if (hidden) {
      el.classList.add('qm-bj-back');
      el.setAttribute('aria-label', 'hidden card');
    } else {
      el.textContent = card.rank + card.suit;
      if (card.suit === '\u2665' || card.suit === '\u2666') el.classList.add('qm-bj-red');
    }
    return el;
  }
  function render() {
    $('dealer').replaceChildren(...dealer.map((c, i) => cardElement(c, playing && i === 1)));
    $('player').replaceChildren(...player.map((c) => cardElement(c, false)));
    $('player-total').textContent = player.length ? '(' + total(player) + ')' : '';
    $('dealer-total').textContent = dealer.length && !playing ? '(' + total(dealer) + ')' : '';
    $('chips').textContent = chips;
    $('deal').disabled = playing;
    $('bet').disabled = playing;
    $('hit').disabled = !playing;
    $('stand').disabled = !playing;
    $('double').disabled = !playing || player.length !== 2 || chips < bet;
  }
  function say(text) { $('message').textContent = text; }

  function finish(text, payout) {
    playing = false;
    chips += payout;
    const broke = chips < Number($('bet').options[0].value);
    say(text + (broke ? ' You are out of chips: the bank lends you ' + START_CHIPS + '.' : ''));
    if (broke) chips = START_CHIPS;
    // Offer the largest bet still affordable, so Deal keeps working.
    const bets = Array.from($('bet').options);
    if (Number($('bet').value) > chips) {
      $('bet').value = bets.filter((o) => Number(o.value) <= chips).pop().value;
    }
    render();
  }

  function deal() {
    bet = Number($('bet').value);
    if (bet > chips) { say('You do not have enough chips for that bet.'); return; }
    if (shoe.length < 15) newShoe();   // a fresh shoe before it runs thin mid-hand
    chips -= bet;
    player = [draw(), draw()];
    dealer = [draw(), draw()];
    playing = true;
    say('Hit or stand?');
    render();
    if (blackjack(player) || blackjack(dealer)) {
      if (blackjack(player) && blackjack(dealer)) finish('Both have Black Jack: push.', bet);
      else if (blackjack(player)) {
        const win = Math.floor(bet * 3 / 2);
        finish('Black Jack! You win ' + win + '.', bet + win);
      }
      else finish('The dealer has Black Jack. You lose.', 0);
    }
  }
  function hit() {
    player.push(draw());
    if (total(player) > 21) finish('Bust! You lose ' + bet + '.', 0);
    else if (total(player) === 21) stand();
    else render();
  }
  function stand() {
    while (total(dealer) < 17) dealer.push(draw());
    const p = total(player);
    const d = total(dealer);
    if (d > 21) finish('The dealer busts. You win ' + bet + '!', bet * 2);
    else if (p > d) finish('You win ' + bet + '!', bet * 2);
    else if (p < d) finish('The dealer wins.', 0);
    else finish('Push: your bet is returned.', bet);
  }
  function double() {
    chips -= bet;
    bet *= 2;
    player.push(draw());
    if (total(player) > 21) finish('Bust! You lose ' + bet + '.', 0);
    else stand();
  }

  $('deal').addEventListener('click', deal);
  $('hit').addEventListener('click', hit);
  $('stand').addEventListener('click', stand);
  $('double').addEventListener('click', double);
  newShoe();
  render();
})();
</script>
