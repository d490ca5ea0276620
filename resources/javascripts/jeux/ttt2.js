<!-- Tic-Tac-Toe: the classic game on a table of nine squares. You play X;
     choose whether O is played by the computer or by a second person.
     Three in a row, across, down or diagonally, wins.
     To change: the square size and colours in the style. -->
<div id="qm-ttt" class="qm-ttt">
  <table id="qm-ttt-board" role="grid" aria-label="Tic-Tac-Toe board"></table>
  <p id="qm-ttt-status" aria-live="polite"></p>
  <label><input type="checkbox" id="qm-ttt-cpu" checked> Computer plays O</label>
  <button type="button" id="qm-ttt-new">New game</button>
</div>
<style>
  .qm-ttt { font: 15px Arial, Helvetica, sans-serif; }
  .qm-ttt table { border-collapse: collapse; }
  .qm-ttt td { border: 2px solid #800000; padding: 0; }
  .qm-ttt tr:first-child td { border-top: 0; }
  .qm-ttt tr:last-child td { border-bottom: 0; }
  .qm-ttt td:first-child { border-left: 0; }
  .qm-ttt td:last-child { border-right: 0; }
  .qm-ttt td button { width: 2.2em; height: 2.2em; border: 0; background: #FFFFFF;
    font: bold 28px "Courier New", monospace; cursor: pointer; }
  .qm-ttt td button:disabled { color: #000000; cursor: default; }
  .qm-ttt td button.qm-ttt-win { background: #FFE080; }
  .qm-ttt button, .qm-ttt input { font: inherit; }
</style>
<script>
(() => {
  const LINES = [[0, 1, 2], [3, 4, 5], [6, 7, 8], [0, 3, 6], [1, 4, 7], [2, 5, 8], [0, 4, 8], [2, 4, 6]];

  const board = document.getElementById('qm-ttt-board');
  const status = document.getElementById('qm-ttt-status');
  const cpuBox = document.getElementById('qm-ttt-cpu');
  if (!board) return;
  const cells = [];
  let marks = [];
  let turn = 'X';
  let over = false;

  for (let r = 0; r < 3; r++) {
    const tr = board.insertRow();
    for (let c = 0; c < 3; c++) {
      const i = r * 3 + c;
      const b = document.createElement('button');
      b.type = 'button';
      b.setAttribute('aria-label', 'row ' + (r + 1) + ' column ' + (c + 1));
      b.addEventListener('click', () => play(i));
      tr.insertCell().append(b);
      cells.push(b);
    }
  }

  function winner(m) {
    for (const line of LINES) {
      const [a, b, c] = line;
      if (m[a] && m[a] === m[b] && m[a] === m[c]) return line;
    }
    return null;
  }

  // The computer: win if it can, else block, else centre, a corner, a side.
  function computerMove() {
    const free = marks.map((m, i) => (m ? -1 : i)).filter((i) => i >= 0);
    for (const who of ['O', 'X']) {
      for (const i of free) {
        const trial = marks.slice();
        trial[i] = who;
        if (winner(trial)) return i;
      }
    }
    if (!marks[4]) return 4;
    const corners = [0, 2, 6, 8].filter((i) => !marks[i]);
    const pool = corners.length ? corners : free;
    return pool[Math.floor(Math.random() * pool.length)];
  }

  const computerPlaysO = () => cpuBox.checked;
  function computerTurn() {
    setTimeout(() => { if (!over && turn === 'O' && computerPlaysO()) play(computerMove(), true); }, 300);
  }

  function play(i, byComputer) {
    if (over || marks[i]) return;
    if (turn === 'O' && computerPlaysO() && !byComputer) return;   // wait for the computer
    marks[i] = turn;
    cells[i].textContent = turn;
    cells[i].disabled = true;
    const line = winner(marks);
    if (line) {
      over = true;
      line.forEach((k) => cells[k].classList.add('qm-ttt-win'));
      status.textContent = turn + ' wins!';
      cells.forEach((b) => { b.disabled = true; });
      return;
    }
    if (marks.every(Boolean)) {
      over = true;
      status.textContent = 'A draw. Play again?';
      return;
    }
    turn = turn === 'X' ? 'O' : 'X';
    status.textContent = turn + ' to play.';
    if (turn === 'O' && computerPlaysO()) computerTurn();
  }

  function newGame() {
    marks = Array(9).fill('');
    turn = 'X';
    over = false;
    cells.forEach((b) => { b.textContent = ''; b.disabled = false; b.classList.remove('qm-ttt-win'); });
    status.textContent = 'X to play.';
  }
  document.getElementById('qm-ttt-new').addEventListener('click', newGame);
  cpuBox.addEventListener('change', () => { if (!over && turn === 'O' && computerPlaysO()) computerTurn(); });
  newGame();
})();
</script>
