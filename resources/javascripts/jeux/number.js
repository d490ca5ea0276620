<!-- Number guesser: the computer thinks of a whole number between 1 and MAX;
     guess it in as few tries as you can. After each guess it tells you
     whether its number is higher or lower.
     To change: MAX. -->
<form id="qm-guess" class="qm-guess">
  <p id="qm-guess-intro"></p>
  <label for="qm-guess-input">Your guess:</label>
  <input id="qm-guess-input" type="number" min="1" step="1" required>
  <button type="submit">Guess</button>
  <button type="button" id="qm-guess-new">New number</button>
  <p id="qm-guess-answer" class="qm-guess-answer" aria-live="polite"></p>
  <p id="qm-guess-history" class="qm-guess-history"></p>
</form>
<style>
  .qm-guess { font: 15px Arial, Helvetica, sans-serif; }
  .qm-guess input { width: 5em; }
  .qm-guess input, .qm-guess button { font: inherit; }
  .qm-guess-answer { font-weight: bold; color: #800000; min-height: 1.2em; }
  .qm-guess-history { color: #555555; font-size: 13px; }
</style>
<script>
(() => {
  const MAX = 100;

  const form = document.getElementById('qm-guess');
  const input = document.getElementById('qm-guess-input');
  const answer = document.getElementById('qm-guess-answer');
  const past = document.getElementById('qm-guess-history');
  if (!form) return;
  let secret = 0;
  let tries = [];

  function newNumber() {
    secret = 1 + Math.floor(Math.random() * MAX);
    tries = [];
    answer.textContent = '';
    past.textContent = '';
    input.disabled = false;
    input.value = '';
    form.querySelector('button[type=submit]').disabled = false;
  }

  form.addEventListener('submit', (e) => {
    e.preventDefault();
    const guess = Number(input.value);
    if (!Number.isInteger(guess) || guess < 1 || guess > MAX) {
      answer.textContent = 'Please type a whole number from 1 to ' + MAX + '.';
      return;
    }
    tries.push(guess);
    past.textContent = 'Your guesses: ' + tries.join(', ');
    if (guess < secret) answer.textContent = guess + ' is too low: my number is higher.';
    else if (guess > secret) answer.textContent = guess + ' is too high: my number is lower.';
    else {
      answer.textContent = 'Well done! ' + secret + ' it is, found in ' + tries.length +
        (tries.length === 1 ? ' try.' : ' tries.');
      input.disabled = true;
      form.querySelector('button[type=submit]').disabled = true;
      return;
    }
    input.select();
  });
  document.getElementById('qm-guess-new').addEventListener('click', newNumber);

  document.getElementById('qm-guess-intro').textContent =
    'I am thinking of a number between 1 and ' + MAX + '. Can you guess it?';
  input.max = MAX;
  newNumber();
})();
</script>
