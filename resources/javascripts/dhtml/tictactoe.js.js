<!-- Tic-Tac-Toe (animated): play X against the computer on a drawn board;
     marks are drawn stroke by stroke and the winning line is crossed out.
     "Easy" lets the computer make mistakes; "Hard" never loses.
     Click a square, or use the keys 1 to 9 (laid out like a phone keypad)
     after clicking the board. The score is kept until the page is left.
     To change: SIZE (pixels) and the colours. -->
<div id="qm-ttt2" class="qm-ttt2">
  <canvas id="qm-ttt2-board" tabindex="0" aria-label="Tic-Tac-Toe board"></canvas>
  <p id="qm-ttt2-status" aria-live="polite">Your move: you are X.</p>
  <p>You <strong id="qm-ttt2-you">0</strong> - Draws <strong id="qm-ttt2-draws">0</strong> -
     Computer <strong id="qm-ttt2-cpu">0</strong></p>
  <label><input type="radio" name="qm-ttt2-level" value="easy" checked> Easy</label>
  <label><input type="radio" name="qm-ttt2-level" value="hard"> Hard</label>
  <button type="button" id="qm-ttt2-new">New game</button>
</div>
<style>
  .qm-ttt2 { display: inline-block; font: 14px Arial, Helvetica, sans-serif; text-align: center; }
  .qm-ttt2 canvas { display: block; margin: 0 auto; background: #FFFDF5; border-radius: 8px;
    box-shadow: 2px 2px 8px rgba(0, 0, 0, 0.3); cursor: pointer; }
  .qm-ttt2 button, .qm-ttt2 input { font: inherit; }
</style>
<script>
(() => {
  const SIZE = 300;
  const GRID = '#800000';
  const X_COLOR = '#1565C0';
  const O_COLOR = '#E65100';
  const LINES = [[0, 1, 2], [3, 4, 5], [6, 7, 8], [0, 3, 6], [1, 4, 7], [2, 5, 8], [0, 4, 8], [2, 4, 6]];

  const $ = (id) => document.getElementById('qm-ttt2-' + id);
  const canvas = $('board');
  if (!canvas || !canvas.getContext) return;
  canvas.width = SIZE;
  canvas.height = SIZE;
  const ctx = canvas.getContext('2d');
  const cell = SIZE / 3;

  let board;
  let drawn;          // per square: how far its mark is drawn, 0 to 1
  let winLine = null;
  let lineDrawn = 0;
  let busy = false;   // the computer is thinking
  let over = false;
  let game = 0;       // a computer move still pending from an abandoned game is dropped
  const score = { you: 0, draws: 0, cpu: 0 };

  function winner(b) {
    for (const line of LINES) {
      if (b[line[0]] && b[line[0]] === b[line[1]] && b[line[0]] === b[line[2]]) return line;
    }
    return null;
  }
  // Minimax: +10 for an O win, -10 for an X win, sooner wins weigh more.
  function minimax(b, turn, depth) {
    const line = winner(b);
    if (line) return b[line[0]] === 'O' ? 10 - depth : depth - 10;
    if (b.every(Boolean)) return 0;
    let best = turn === 'O' ? -Infinity : Infinity;
    for (let i = 0; i < 9; i++) {
      if (b[i]) continue;
      b[i] = turn;
      const v = minimax(b, turn === 'O' ? 'X' : 'O', depth + 1);
      b[i] = '';
      best = turn === 'O' ? Math.max(best, v) : Math.min(best, v);
    }
    return best;
  }
  function computerMove() {
    const free = board.map((m, i) => (m ? -1 : i)).filter((i) => i >= 0);
    const easy = document.querySelector('input[name=qm-ttt2-level]:checked')?.value === 'easy';
    if (easy && Math.random() < 0.4) return free[Math.floor(Math.random() * free.length)];
    let best = -Infinity;
    let choices = [];
    for (const i of free) {
      board[i] = 'O';
      const v = minimax(board, 'X', 1);
      board[i] = '';
      if (v > best) { best = v; choices = [i]; } else if (v === best) choices.push(i);
    }
    return choices[Math.floor(Math.random() * choices.length)];
  }

  function drawMark(i) {
    const x = (i % 3) * cell;
    const y = Math.floor(i / 3) * cell;
    const pad = cell * 0.22;
    const t = drawn[i];
    ctx.lineWidth = 10;
    ctx.lineCap = 'round';
    if (board[i] === 'X') {
      ctx.strokeStyle = X_COLOR;
      const a = Math.min(t * 2, 1);
      const b = Math.max(t * 2 - 1, 0);
      ctx.beginPath();
      ctx.moveTo(x + pad, y + pad);
      ctx.lineTo(x + pad + (cell - 2 * pad) * a, y + pad + (cell - 2 * pad) * a);
      if (b > 0) {
        ctx.moveTo(x + cell - pad, y + pad);
        ctx.lineTo(x + cell - pad - (cell - 2 * pad) * b, y + pad + (cell - 2 * pad) * b);
      }
      ctx.stroke();
    } else {
      ctx.strokeStyle = O_COLOR;
      ctx.beginPath();
      ctx.arc(x + cell / 2, y + cell / 2, cell / 2 - pad, -Math.PI / 2, -Math.PI / 2 + t * Math.PI * 2);
      ctx.stroke();
    }
  }
  function draw() {
    ctx.clearRect(0, 0, SIZE, SIZE);
    ctx.strokeStyle = GRID;
    ctx.lineWidth = 4;
    ctx.lineCap = 'round';
    ctx.beginPath();
    for (let k = 1; k < 3; k++) {
      ctx.moveTo(k * cell, 10);
      ctx.lineTo(k * cell, SIZE - 10);
      ctx.moveTo(10, k * cell);
      ctx.lineTo(SIZE - 10, k * cell);
    }
    ctx.stroke();
    board.forEach((m, i) => { if (m) drawMark(i); });
    if (winLine && lineDrawn > 0) {
      const centre = (i) => [(i % 3) * cell + cell / 2, Math.floor(i / 3) * cell + cell / 2];
      const [x1, y1] = centre(winLine[0]);
      const [x2, y2] = centre(winLine[2]);
      ctx.strokeStyle = 'rgba(0,0,0,0.7)';
      ctx.lineWidth = 6;
      ctx.beginPath();
      ctx.moveTo(x1, y1);
      ctx.lineTo(x1 + (x2 - x1) * lineDrawn, y1 + (y2 - y1) * lineDrawn);
      ctx.stroke();
    }
  }
  // Advance every unfinished stroke a little each frame.
  let animating = false;
  function animate() {
    let more = false;
    drawn = drawn.map((t, i) => {
      if (board[i] && t < 1) { more = true; return Math.min(1, t + 0.08); }
      return t;
    });
    if (winLine && lineDrawn < 1 && drawn.every((t, i) => !board[i] || t >= 1)) {
      lineDrawn = Math.min(1, lineDrawn + 0.06);
      more = true;
    }
    draw();
    animating = more;
    if (more) window.requestAnimationFrame(animate);
  }
  function kick() {
    if (!animating) { animating = true; window.requestAnimationFrame(animate); }
  }

  function finishIfOver() {
    winLine = winner(board);
    if (winLine) {
      over = true;
      const youWon = board[winLine[0]] === 'X';
      score[youWon ? 'you' : 'cpu']++;
      $('status').textContent = youWon ? 'You win!' : 'The computer wins.';
    } else if (board.every(Boolean)) {
      over = true;
      score.draws++;
      $('status').textContent = 'A draw.';
    }
    $('you').textContent = score.you;
    $('draws').textContent = score.draws;
    $('cpu').textContent = score.cpu;
    return over;
  }
  function play(i) {
    if (over || busy || board[i]) return;
    board[i] = 'X';
    kick();
    if (finishIfOver()) return;
    busy = true;
    $('status').textContent = 'The computer is thinking...';
    const thisGame = game;
    setTimeout(() => {
      if (thisGame !== game) return;
      board[computerMove()] = 'O';
      busy = false;
      kick();
      if (!finishIfOver()) $('status').textContent = 'Your move.';
    }, 400);
  }
  function newGame() {
    game++;
    board = Array(9).fill('');
    drawn = Array(9).fill(0);
    winLine = null;
    lineDrawn = 0;
    over = false;
    busy = false;
    $('status').textContent = 'Your move: you are X.';
    draw();
  }

  canvas.addEventListener('click', (e) => {
    const r = canvas.getBoundingClientRect();
    const col = Math.floor((e.clientX - r.left) / r.width * 3);
    const row = Math.floor((e.clientY - r.top) / r.height * 3);
    if (col >= 0 && col < 3 && row >= 0 && row < 3) play(row * 3 + col);
  });
  canvas.addEventListener('keydown', (e) => {
    if (e.key >= '1' && e.key <= '9') { play(Number(e.key) - 1); e.preventDefault(); }
  });
  $('new').addEventListener('click', newGame);
  newGame();
})();
</script>
