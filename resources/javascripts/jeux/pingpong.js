<!-- Ping-Pong: you hold the left bat, the computer the right one. Move your
     bat with the mouse (or a finger), or with the Up and Down arrow keys once
     the table has been clicked. First to WIN_SCORE points wins.
     Click the table (or press Space) to serve and to pause.
     To change: WIN_SCORE, AI_SPEED (computer skill), the colours. -->
<div class="qm-pong">
  <canvas id="qm-pong" width="480" height="300" tabindex="0"
          aria-label="Ping-Pong table: click to start"></canvas>
</div>
<style>
  .qm-pong canvas { display: block; max-width: 100%; background: #1B5E20; border: 3px solid #FFFFFF;
    outline-offset: 2px; cursor: pointer; }
</style>
<script>
(() => {
  const WIN_SCORE = 7;
  const AI_SPEED = 230;     // pixels per second the computer's bat can move
  const BALL_SPEED = 260;   // pixels per second at each serve; it speeds up at every hit
  const BAT_H = 60;
  const BAT_W = 10;
  const BALL = 8;

  const canvas = document.getElementById('qm-pong');
  if (!canvas || !canvas.getContext) return;
  const ctx = canvas.getContext('2d');
  const W = canvas.width;
  const H = canvas.height;

  const you = { y: H / 2 - BAT_H / 2, score: 0 };
  const cpu = { y: H / 2 - BAT_H / 2, score: 0 };
  const ball = { x: W / 2, y: H / 2, vx: 0, vy: 0 };
  let state = 'ready';   // ready, play, pause, over
  let keys = { up: false, down: false };
  let last = 0;

  function serve(towardsYou) {
    const angle = (Math.random() - 0.5) * Math.PI / 3;
    ball.x = W / 2;
    ball.y = H / 2;
    ball.vx = Math.cos(angle) * BALL_SPEED * (towardsYou ? -1 : 1);
    ball.vy = Math.sin(angle) * BALL_SPEED;
  }
  const clamp = (v, lo, hi) => Math.max(lo, Math.min(hi, v));

  // Bounce off a bat; where the ball meets the bat sets the new angle.
  function hitBat(batY, fromLeft) {
    const offset = (ball.y - (batY + BAT_H / 2)) / (BAT_H / 2);
    const speed = Math.min(Math.hypot(ball.vx, ball.vy) * 1.06, 700);
    const angle = offset * Math.PI / 3;
    ball.vx = Math.cos(angle) * speed * (fromLeft ? 1 : -1);
    ball.vy = Math.sin(angle) * speed;
  }

  function point(toYou) {
    if (toYou) you.score++; else cpu.score++;
    if (you.score >= WIN_SCORE || cpu.score >= WIN_SCORE) state = 'over';
    else serve(!toYou);
  }

  function update(dt) {
    if (keys.up) you.y -= 300 * dt;
    if (keys.down) you.y += 300 * dt;
    you.y = clamp(you.y, 0, H - BAT_H);
    if (state !== 'play') return;

    // The computer follows the ball, but no faster than AI_SPEED.
    const target = (ball.vx > 0 ? ball.y : H / 2) - BAT_H / 2;
    const step = AI_SPEED * dt;
    cpu.y = clamp(cpu.y + clamp(target - cpu.y, -step, step), 0, H - BAT_H);

    ball.x += ball.vx * dt;
    ball.y += ball.vy * dt;
    if (ball.y < BALL / 2) { ball.y = BALL / 2; ball.vy = Math.abs(ball.vy); }
    if (ball.y > H - BALL / 2) { ball.y = H - BALL / 2; ball.vy = -Math.abs(ball.vy); }

    const leftFace = 20 + BAT_W;
    const rightFace = W - 20 - BAT_W;
    if (ball.vx < 0 && ball.x - BALL / 2 <= leftFace && ball.x > 20 &&
        ball.y >= you.y - BALL / 2 && ball.y <= you.y + BAT_H + BALL / 2) {
      ball.x = leftFace + BALL / 2;
      hitBat(you.y, true);
    }
    if (ball.vx > 0 && ball.x + BALL / 2 >= rightFace && ball.x < W - 20 &&
        ball.y >= cpu.y - BALL / 2 && ball.y <= cpu.y + BAT_H + BALL / 2) {
      ball.x = rightFace - BALL / 2;
      hitBat(cpu.y, false);
    }
    if (ball.x < -BALL) point(false);
    if (ball.x > W + BALL) point(true);
  }

  function draw() {
    ctx.fillStyle = '#1B5E20';
    ctx.fillRect(0, 0, W, H);
    ctx.strokeStyle = 'rgba(255,255,255,0.6)';
    ctx.setLineDash([8, 8]);
    ctx.beginPath();
    ctx.moveTo(W / 2, 0);
    ctx.lineTo(W / 2, H);
    ctx.stroke();
    ctx.setLineDash([]);
    ctx.fillStyle = '#FFFFFF';
    ctx.font = 'bold 32px Arial, Helvetica, sans-serif';
    ctx.textAlign = 'center';
    ctx.fillText(String(you.score), W / 4, 40);
    ctx.fillText(String(cpu.score), W * 3 / 4, 40);
    ctx.fillStyle = '#FFEB3B';
    ctx.fillRect(20, you.y, BAT_W, BAT_H);
    ctx.fillStyle = '#FF7043';
    ctx.fillRect(W - 20 - BAT_W, cpu.y, BAT_W, BAT_H);
    if (state === 'play' || state === 'pause') {
      ctx.fillStyle = '#FFFFFF';
      ctx.beginPath();
      ctx.arc(ball.x, ball.y, BALL / 2, 0, Math.PI * 2);
      ctx.fill();
    }
    const text = { ready: 'Click to serve', pause: 'Paused - click to go on',
      over: (you.score > cpu.score ? 'You win!' : 'The computer wins.') + ' Click to play again' }[state];
    if (text) {
      ctx.font = 'bold 20px Arial, Helvetica, sans-serif';
      ctx.fillText(text, W / 2, H / 2 + 60);
    }
  }

  function loop(time) {
    const dt = last ? Math.min((time - last) / 1000, 0.05) : 0;
    last = time;
    update(dt);
    draw();
    window.requestAnimationFrame(loop);
  }

  function toggle() {
    if (state === 'ready') { state = 'play'; serve(false); }
    else if (state === 'play') state = 'pause';
    else if (state === 'pause') state = 'play';
    else if (state === 'over') { you.score = 0; cpu.score = 0; state = 'play'; serve(false); }
  }
  function follow(clientY) {
    const r = canvas.getBoundingClientRect();
    you.y = clamp((clientY - r.top) * (H / r.height) - BAT_H / 2, 0, H - BAT_H);
  }
  canvas.addEventListener('click', () => { canvas.focus(); toggle(); });
  canvas.addEventListener('mousemove', (e) => follow(e.clientY));
  canvas.addEventListener('touchmove', (e) => { e.preventDefault(); follow(e.touches[0].clientY); }, { passive: false });
  canvas.addEventListener('keydown', (e) => {
    if (e.key === 'ArrowUp') keys.up = true;
    else if (e.key === 'ArrowDown') keys.down = true;
    else if (e.key === ' ') toggle();
    else return;
    e.preventDefault();   // keep the page from scrolling while playing
  });
  canvas.addEventListener('keyup', (e) => {
    if (e.key === 'ArrowUp') keys.up = false;
    if (e.key === 'ArrowDown') keys.down = false;
  });
  canvas.addEventListener('blur', () => {
    keys = { up: false, down: false };
    if (state === 'play') state = 'pause';
  });
  window.requestAnimationFrame(loop);
})();
</script>
