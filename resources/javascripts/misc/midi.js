<!-- Random midi sound: plays a short random tune, made up on the spot, with
     the browser's own sound synthesiser (no sound file needed). Browsers only
     let a page make sound after a click, hence the button.
     To change: NOTES (how many), TEMPO, the WAVE shape ('sine', 'square',
     'triangle' or 'sawtooth') and the SCALE the notes are chosen from. -->
<p class="qm-midi">
  <button type="button" id="qm-midi-play">&#9835; Play a random tune</button>
  <span id="qm-midi-notes" class="qm-midi-notes"></span>
</p>
<style>
  .qm-midi { font: 14px Arial, Helvetica, sans-serif; }
  .qm-midi button { font: inherit; }
  .qm-midi-notes { margin-left: 0.8em; color: #800000; font-family: "Courier New", monospace; }
</style>
<script>
(() => {
  const NOTES = 12;
  const TEMPO = 160;               // beats per minute
  const WAVE = 'triangle';
  const SCALE = [0, 2, 4, 7, 9];   // a pentatonic scale: any two of its notes sound well together
  const LOWEST = 60;               // MIDI number of middle C
  const NAMES = ['C', 'C#', 'D', 'D#', 'E', 'F', 'F#', 'G', 'G#', 'A', 'A#', 'B'];

  const button = document.getElementById('qm-midi-play');
  const shown = document.getElementById('qm-midi-notes');
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!button) return;
  if (!Context) { button.disabled = true; shown.textContent = 'This browser cannot play sounds.'; return; }
  let audio = null;

  // MIDI note number to frequency: A above middle C (69) is 440 Hz.
  const frequency = (note) => 440 * Math.pow(2, (note - 69) / 12);

  function randomTune() {
    const tune = [];
    let step = Math.floor(Math.random() * SCALE.length);
    for (let i = 0; i < NOTES; i++) {
      step = Math.max(0, Math.min(SCALE.length * 2 - 1, step + Math.floor(Math.random() * 5) - 2));
      const note = LOWEST + 12 * Math.floor(step / SCALE.length) + SCALE[step % SCALE.length];
      tune.push({ note, beats: Math.random() < 0.25 ? 2 : 1 });
    }
    tune[tune.length - 1].beats = 2;   // a longer last note sounds like an ending
    return tune;
  }

  button.addEventListener('click', async () => {
    try {
      if (!audio) audio = new Context();
      if (audio.state === 'suspended') await audio.resume();
    } catch (err) {
      shown.textContent = 'The sound could not start: ' + err.message;
      return;
    }
    const beat = 60 / TEMPO;
    let t = audio.currentTime + 0.05;
    const tune = randomTune();
    for (const { note, beats } of tune) {
      const osc = audio.createOscillator();
      const gain = audio.createGain();
      osc.type = WAVE;
      osc.frequency.value = frequency(note);
      const length = beats * beat;
      // A short attack and a fade: no clicks between notes.
      gain.gain.setValueAtTime(0, t);
      gain.gain.linearRampToValueAtTime(0.25, t + 0.02);
      gain.gain.exponentialRampToValueAtTime(0.001, t + length * 0.95);
      osc.connect(gain).connect(audio.destination);
      osc.start(t);
      osc.stop(t + length);
      t += length;
    }
    shown.textContent = tune.map(({ note }) => NAMES[note % 12] + (Math.floor(note / 12) - 1)).join(' ');
    button.disabled = true;
    setTimeout(() => { button.disabled = false; }, (t - audio.currentTime) * 1000);
  });
})();
</script>
