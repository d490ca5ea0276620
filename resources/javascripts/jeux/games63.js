<!-- Battleship: sink the computer's fleet before it sinks yours.
     Click a square of "Enemy waters" to fire; the computer fires back at
     "Your fleet". Red is a hit, a dot is a miss. Each fleet has a ship of 4
     squares, two of 3 and two of 2. "New game" starts again with both fleets
     in new places.
     To change: SIZE (squares per side) and FLEET (ship lengths); keep the
     fleet small enough to fit the board with a gap around every ship. -->
<div id="qm-sea" class="qm-sea">
  <div class="qm-sea-boards">
    <div><h4>Your fleet</h4><table id="qm-sea-mine"></table></div>
    <div><h4>Enemy waters</h4><table id="qm-sea-enemy"></table></div>
  </div>
  <p id="qm-sea-status" class="qm-sea-status" aria-live="polite"></p>
  <button type="button" id="qm-sea-new">New game</button>
</div>
<style>
  .qm-sea { font: 14px Arial, Helvetica, sans-serif; }
  .qm-sea-boards { display: flex; flex-wrap: wrap; gap: 2em; }
  .qm-sea h4 { margin: 0.3em 0; color: #800000; }
  .qm-sea table { border-collapse: collapse; background: #BFE3FF; }
  .qm-sea td { width: 24px; height: 24px; padding: 0; border: 1px solid #5A8DB8; text-align: center; }
  .qm-sea td button { width: 100%; height: 100%; border: 0; background: transparent; cursor: crosshair; padding: 0; }
  .qm-sea td button:hover:not(:disabled) { background: #FFFF99; }
  .qm-sea td button:disabled { cursor: default; }
  .qm-sea .qm-sea-ship { background: #7A7A7A; }
  .qm-sea .qm-sea-hit { background: #E53935; }
  .qm-sea .qm-sea-sunk { background: #7F0000; }
  .qm-sea .qm-sea-miss::after { content: "\2022"; color: #1A3D6D; }
  .qm-sea-status { font-weight: bold; min-height: 1.2em; }
  .qm-sea button { font: inherit; }
</style>
<script>
(() => {
  const SIZE = 8;
  const FLEET = [4, 3, 3, 2, 2];

  const $ = (id) => document.getElementById('qm-sea-' + id);
  if (!$('mine')) return;
  let my;      // { sea, cells } of the visitor's fleet
  let enemy;   // the same for the computer's
  let over = false;
  let shotsFired = 0;
  let hunt = [];   // squares the computer means to try next, around its last hits

  function newSea() {
    return { ships: [], shipAt: Array(SIZE * SIZE).fill(-1), shot: Array(SIZE * SIZE).fill(false) };
  }
  // Ships never touch each other, side or corner, which keeps the game fair.
  function placeFleet(sea) {
    for (const length of FLEET) {
      for (;;) {
        const across = Math.random() < 0.5;
        const r = Math.floor(Math.random() * (across ? SIZE : SIZE - length + 1));
        const c = Math.floor(Math.random() * (across ? SIZE - length + 1 : SIZE));
        const squares = [];
        for (let k = 0; k < length; k++) squares.push(across ? r * SIZE + c + k : (r + k) * SIZE + c);
        const crowded = squares.some((sq) => neighbours(sq, true).concat(sq).some((n) => sea.shipAt[n] >= 0));
        if (crowded) continue;
        squares.forEach((sq) => { sea.shipAt[sq] = sea.ships.length; });
        sea.ships.push({ squares, hits: 0 });
        break;
      }
    }
  }
  function neighbours(sq, diagonal) {
    const r = Math.floor(sq / SIZE);
    const c = sq % SIZE;
    const out = [];
    for (let dr = -1; dr <= 1; dr++) {
      for (let dc = -1; dc <= 1; dc++) {
        if ((dr || dc) && (diagonal || !dr || !dc)) {
          const rr = r + dr;
          const cc = c + dc;
          if (rr >= 0 && rr < SIZE && cc >= 0 && cc < SIZE) out.push(rr * SIZE + cc);
        }
      }
    }
    return out;
  }

  function buildBoard(table, clickable) {
    table.replaceChildren();
    const cells = [];
    for (let r = 0; r < SIZE; r++) {
      const tr = table.insertRow();
      for (let c = 0; c < SIZE; c++) {
        const td = tr.insertCell();
        const sq = r * SIZE + c;
        if (clickable) {
          const b = document.createElement('button');
          b.type = 'button';
          b.setAttribute('aria-label', 'Fire at ' + String.fromCharCode(65 + r) + (c + 1));
          b.addEventListener('click', () => playerFires(sq));
          td.append(b);
        }
        cells.push(td);
      }
    }
    return cells;
  }

  // Fires at a square; returns 'miss', 'hit' or 'sunk'.
  function fire(sea, cells, sq) {
    sea.shot[sq] = true;
    const b = cells[sq].querySelector('button');
    if (b) b.disabled = true;
    const id = sea.shipAt[sq];
    if (id < 0) { cells[sq].classList.add('qm-sea-miss'); return 'miss'; }
    cells[sq].classList.add('qm-sea-hit');
    const ship = sea.ships[id];
    ship.hits++;
    if (ship.hits < ship.squares.length) return 'hit';
    ship.squares.forEach((s) => cells[s].classList.add('qm-sea-sunk'));
    return 'sunk';
  }
  const allSunk = (sea) => sea.ships.every((s) => s.hits === s.squares.length);

  function endGame(text) {
    over = true;
    $('status').textContent = text;
    enemy.cells.forEach((td, sq) => {
      const b = td.querySelector('button');
      if (b) b.disabled = true;
      if (enemy.sea.shipAt[sq] >= 0 && !enemy.sea.shot[sq]) td.classList.add('qm-sea-ship');
    });
  }

  function playerFires(sq) {
    if (over || enemy.sea.shot[sq]) return;
    shotsFired++;
    const result = fire(enemy.sea, enemy.cells, sq);
    if (allSunk(enemy.sea)) { endGame('You sank the whole enemy fleet in ' + shotsFired + ' shots!'); return; }
    const yours = { miss: 'Miss.', hit: 'Hit!', sunk: 'You sank a ship!' }[result];
    const theirs = computerFires();
    if (allSunk(my.sea)) { endGame('The computer sank your fleet. Try again!'); return; }
    $('status').textContent = yours + ' ' + theirs;
  }

  // The computer fires at random on a checkerboard (every ship covers a black
  // square) until it hits, then tries the squares around its hits.
  function computerFires() {
    hunt = hunt.filter((sq) => !my.sea.shot[sq]);
    let sq = hunt.pop();
    if (sq === undefined) {
      let free = my.sea.shot.map((s, i) => (s ? -1 : i)).filter((i) => i >= 0);
      const black = free.filter((i) => (Math.floor(i / SIZE) + i % SIZE) % 2 === 0);
      if (black.length) free = black;
      sq = free[Math.floor(Math.random() * free.length)];
    }
    const result = fire(my.sea, my.cells, sq);
    if (result === 'hit') hunt.push(...neighbours(sq, false).filter((n) => !my.sea.shot[n]));
    if (result === 'sunk') hunt = [];
    return { miss: 'The computer missed.', hit: 'The computer hit one of your ships!',
      sunk: 'The computer sank one of your ships!' }[result];
  }

  function newGame() {
    over = false;
    shotsFired = 0;
    hunt = [];
    my = { sea: newSea(), cells: buildBoard($('mine'), false) };
    enemy = { sea: newSea(), cells: buildBoard($('enemy'), true) };
    placeFleet(my.sea);
    placeFleet(enemy.sea);
    my.sea.shipAt.forEach((id, sq) => { if (id >= 0) my.cells[sq].classList.add('qm-sea-ship'); });
    $('status').textContent = 'Fire at the enemy waters!';
  }
  $('new').addEventListener('click', newGame);
  newGame();
})();
</script>
