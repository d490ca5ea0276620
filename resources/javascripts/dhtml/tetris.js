<!-- Tetris: fit the falling blocks together; every full row disappears and
     scores. The game speeds up every 10 rows.
     Keys (click the game first): Left/Right move, Up turns, Down drops
     faster, Space drops at once, P pauses. The buttons below the well do
     the same with the mouse or a finger.
     To change: COLS, ROWS and CELL (the size of a square in pixels). -->
<div id="qm-tetris" class="qm-tetris">
  <canvas id="qm-tetris-well" tabindex="0" aria-label="Tetris: press Start"></canvas>
  <div class="qm-tetris-side">
    <canvas id="qm-tetris-next" width="80" height="80" aria-label="Next piece"></canvas>
    <p>Score<br><strong id="qm-tetris-score">0</strong></p>
    <p>Rows<br><strong id="qm-tetris-rows">0</strong></p>
    <p>Level<br><strong id="qm-tetris-level">1</strong></p>
    <button type="button" id="qm-tetris-start">Start</button>
  </div>
  <div class="qm-tetris-pad">
    <button type="button" data-move="left" aria-label="Left">&#9664;</button>
    <button type="button" data-move="turn" aria-label="Turn">&#10227;</button>
    <button type="button" data-move="right" aria-label="Right">&#9654;</button>
    <button type="button" data-move="down" aria-label="Down">&#9660;</button>
    <button type="button" data-move="drop">Drop</button>
  </div>
</div>
<style>
  .qm-tetris { display: inline-grid; grid-template-columns: auto auto; gap: 0.8em;
    padding: 0.8em; background: #202030; color: #FFFFFF; border-radius: 10px;
    font: 14px Arial, Helvetica, sans-serif; }
  .qm-tetris canvas { background: #000010; border: 2px solid #6060A0; display: block; }
  .qm-tetris-side p { margin: 0.6em 0; }
  .qm-tetris-pad { grid-column: 1 / 3; display: flex; gap: 0.3em; }
  .qm-tetris button { font: 16px Arial, Helvetica, sans-serif; min-width: 2.4em; padding: 0.3em; cursor: pointer; }
</style>
<script>
(() => {
  const COLS = 10;
  const ROWS = 20;
  const CELL = 20;
  // Each piece: its colour and its squares in a 4x4 box, turned by rotating the box.
  const PIECES = [
    { color: '#00E5FF', cells: [[0, 1], [1, 1], [2, 1], [3, 1]] },   // I
    { color: '#FFEB3B', cells: [[1, 0], [2, 0], [1, 1], [2, 1]] },   // O
    { color: '#AB47BC', cells: [[1, 0], [0, 1], [1, 1], [2, 1]] },   // T
    { color: '#66BB6A', cells: [[1, 0], [2, 0], [0, 1], [1, 1]] },   // S
    { color: '#EF5350', cells: [[0, 0], [1, 0], [1, 1], [2, 1]] },   // Z
    { color: '#42A5F5', cells: [[0, 0], [0, 1], [1, 1], [2, 1]] },   // J
    { color: '#FFA726', cells: [[2, 0], [0, 1], [1, 1], [2, 1]] }    // L
  ];
  const POINTS = [0, 100, 300, 500, 800];   // for 0 to 4 rows at once, times the level

  const $ = (id) => document.getElementById('qm-tetris-' + id);
  const well = $('well');
  if (!well || !well.getContext) return;
  well.width = COLS * CELL;
  well.height = ROWS * CELL;
  const ctx = well.getContext('2d');
  const nextCtx = $('next').getContext('2d');

  let grid;            // grid[row][col]: '' or a colour
  let piece;           // { color, cells, x, y }
  let next;
  let score = 0;
  let rows = 0;
  let state = 'idle';  // idle, play, pause, over
  let fallTimer = 0;

  const randomPiece = () => {
    const p = PIECES[Math.floor(Math.random() * PIECES.length)];
    return { color: p.color, cells: p.cells.map(([x, y]) => [x, y]), x: 3, y: -1 };
  };
  const level = () => Math.floor(rows / 10) + 1;
  const fallDelay = () => Math.max(80, 650 - (level() - 1) * 60);

  function fits(cells, x, y) {
    return cells.every(([cx, cy]) => {
      const col = x + cx;
      const row = y + cy;
      return col >= 0 && col < COLS && row < ROWS && (row < 0 || !grid[row][col]);
    });
  }
  function move(dx, dy) {
    if (!fits(piece.cells, piece.x + dx, piece.y + dy)) return false;
    piece.x += dx;
    piece.y += dy;
    return true;
  }
  // Turn a quarter clockwise inside the 4x4 box; if that hits something, try a step aside.
  function turn() {
    if (piece.color === PIECES[1].color) return;   // the square looks the same every way
    const turned = piece.cells.map(([x, y]) => [3 - y, x]);
    for (const kick of [0, -1, 1, -2, 2]) {
      if (fits(turned, piece.x + kick, piece.y)) {
        piece.cells = turned;
        piece.x += kick;
        return;
      }
    }
  }

  function land() {
    for (const [cx, cy] of piece.cells) {
      if (piece.y + cy < 0) { gameOver(); return; }
      grid[piece.y + cy][piece.x + cx] = piece.color;
    }
    let cleared = 0;
    for (let r = ROWS - 1; r >= 0; r--) {
      if (grid[r].every(Boolean)) {
        grid.splice(r, 1);
        grid.unshift(Array(COLS).fill(''));
        cleared++;
        r++;   // look at the same row again: it now holds the one above
      }
    }
    score += POINTS[cleared] * level();
    rows += cleared;
    piece = next;
    next = randomPiece();
    if (!fits(piece.cells, piece.x, piece.y)) gameOver();
    showNumbers();
  }

  function step() {
    if (state !== 'play') return;
    if (!move(0, 1)) land();
    draw();
    clearTimeout(fallTimer);
    if (state === 'play') fallTimer = setTimeout(step, fallDelay());
  }

  function act(what) {
    if (state !== 'play') return;
    if (what === 'left') move(-1, 0);
    else if (what === 'right') move(1, 0);
    else if (what === 'turn') turn();
    else if (what === 'down') { if (move(0, 1)) score += 1; else { land(); } }
    else if (what === 'drop') { while (move(0, 1)) score += 2; land(); }
    showNumbers();
    draw();
  }

  function square(c, x, y, color, size) {
    c.fillStyle = color;
    c.fillRect(x * size + 1, y * size + 1, size - 2, size - 2);
    c.fillStyle = 'rgba(255,255,255,0.25)';
    c.fillRect(x * size + 1, y * size + 1, size - 2, 3);
  }
  function draw() {
    ctx.clearRect(0, 0, well.width, well.height);
    grid.forEach((row, r) => row.forEach((color, c) => { if (color) square(ctx, c, r, color, CELL); }));
    if (piece && state !== 'over') {
      for (const [cx, cy] of piece.cells) {
        if (piece.y + cy >= 0) square(ctx, piece.x + cx, piece.y + cy, piece.color, CELL);
      }
    }
    nextCtx.clearRect(0, 0, 80, 80);
    if (next) next.cells.forEach(([x, y]) => square(nextCtx, x, y + 1, next.color, 20));
    const banner = { idle: 'Press Start', pause: 'Paused', over: 'Game over' }[state];
    if (banner) {
      ctx.fillStyle = 'rgba(0,0,0,0.6)';
      ctx.fillRect(0, well.height / 2 - 24, well.width, 48);
      ctx.fillStyle = '#FFFFFF';
      ctx.font = 'bold 20px Arial, Helvetica, sans-serif';
      ctx.textAlign = 'center';
      ctx.fillText(banner, well.width / 2, well.height / 2 + 7);
    }
  }
  function showNumbers() {
    $('score').textContent = score;
    $('rows').textContent = rows;
    $('level').textContent = level();
  }

  function gameOver() {
    state = 'over';
    clearTimeout(fallTimer);
    $('start').textContent = 'Play again';
    draw();
  }
  function start() {
    grid = Array.from({ length: ROWS }, () => Array(COLS).fill(''));
    score = 0;
    rows = 0;
    piece = randomPiece();
    next = randomPiece();
    state = 'play';
    $('start').textContent = 'Pause';
    showNumbers();
    well.focus();
    step();
  }
  function pause() {
    if (state === 'play') { state = 'pause'; clearTimeout(fallTimer); $('start').textContent = 'Go on'; draw(); }
    else if (state === 'pause') { state = 'play'; $('start').textContent = 'Pause'; well.focus(); step(); }
  }

  $('start').addEventListener('click', () => (state === 'play' || state === 'pause' ? pause() : start()));
  document.querySelectorAll('#qm-tetris [data-move]').forEach((b) => {
    b.addEventListener('click', () => act(b.dataset.move));
  });
  const KEYS = { ArrowLeft: 'left', ArrowRight: 'right', ArrowUp: 'turn', ArrowDown: 'down', ' ': 'drop' };
  well.addEventListener('keydown', (e) => {
    if (e.key === 'p' || e.key === 'P') pause();
    else if (KEYS[e.key]) act(KEYS[e.key]);
    else return;
    e.preventDefault();   // the arrows and Space must not scroll the page
  });
  well.addEventListener('click', () => well.focus());

  grid = Array.from({ length: ROWS }, () => Array(COLS).fill(''));
  draw();
})();
</script>
