// The page around the game: it downloads the archives with a progress bar and keeps them in the
// browser's cache, loads the game and decodes its pictures while the start screen waits for a key,
// a click or a pad button (the browser allows sound only after one), then runs the game at 60
// frames a second, scaled to the window by whole multiples, paused while the page is not in view.
// A module, so that none of its names meets the globals of the game's own script.

const ARCHIVES_CACHE = 'velmora-archives';
const SAVE_FOLDER = '/save';
const DATA_FOLDER = '/data';

const canvas = document.getElementById('screen');
const panel = document.getElementById('panel');
const fill = document.getElementById('fill');
const statusLine = document.getElementById('status');
const pressPrompt = document.getElementById('prompt');
const fullScreenButton = document.getElementById('full');

// For tests and benchmarks: the game's frames run, the frames shown, and `stopAt`, a frame the
// game halts after, so that a test can look at or press keys before a frame it names.
const velmora = {frame: 0, framesShown: 0, ready: false, stopAt: Infinity};
window.velmora = velmora;

function tell(text) { statusLine.textContent = text; }

function fail(text) {
  tell(text);
  statusLine.style.color = '#ff9a8a';
  pressPrompt.style.display = 'none';
}

function megabytes(bytes) { return (bytes / 1048576).toFixed(1) + ' MB'; }

// Every archive from the cache when this very version is there, else from the network, kept in
// the cache for the next visit. Older versions are dropped.
async function fetchArchives(manifest) {
  const total = manifest.archives.reduce((sum, archive) => sum + archive.size, 0);
  let done = 0;
  const showProgress = () => {
    fill.style.width = (100 * done / total).toFixed(1) + '%';
    tell(`Downloading ${megabytes(done)} of ${megabytes(total)}`);
  };
  const cache = 'caches' in window ? await caches.open(ARCHIVES_CACHE) : null;
  const wanted = manifest.archives.map((archive) => `${archive.name}?v=${archive.version}`);
  if (cache) {
    for (const request of await cache.keys()) {
      if (!wanted.some((url) => request.url.endsWith(url))) await cache.delete(request);
    }
  }
  const files = [];
  for (const [index, archive] of manifest.archives.entries()) {
    const url = wanted[index];
    let response = cache ? await cache.match(url) : undefined;
    if (!response) {
      response = await fetch(url);
      if (!response.ok) throw new Error(`${archive.name}: ${response.status}`);
      const chunks = [];
      const reader = response.body.getReader();
      for (let part = await reader.read(); !part.done; part = await reader.read()) {
        chunks.push(part.value);
        done += part.value.length;
        showProgress();
      }
      const bytes = new Uint8Array(await new Blob(chunks).arrayBuffer());
      if (bytes.length !== archive.size) throw new Error(`${archive.name} arrived incomplete`);
      if (cache) await cache.put(url, new Response(bytes));
      files.push({name: archive.name, bytes});
    } else {
      files.push({name: archive.name, bytes: new Uint8Array(await response.arrayBuffer())});
      done += archive.size;
      showProgress();
    }
  }
  return files;
}

function loadScript(src) {
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = src;
    script.onload = resolve;
    script.onerror = () => reject(new Error(`${src} did not load`));
    document.body.appendChild(script);
  });
}

// Saves live in IndexedDB. A store that cannot be read counts as no save at all.
function syncSaves(Module, populate) {
  return new Promise((resolve) => {
    Module.FS.syncfs(populate, (error) => {
      if (error) console.warn('velmora: the save store could not be synchronised', error);
      resolve();
    });
  });
}

async function startModule(files) {
  // At the rate every sound of the game is made at, so that no buffer is resampled: a loop of a
  // resampled buffer would not close on a whole sample.
  const audio = new AudioContext({sampleRate: 44100});
  const master = audio.createGain();
  master.connect(audio.destination);
  window.Module = {
    velmoraCanvas: canvas,
    velmoraAudio: {context: audio, master, decoding: []},
    locateFile: (path) => path,
  };
  const ready = new Promise((resolve) => { window.Module.onRuntimeInitialized = resolve; });
  await loadScript('game.js');
  await ready;
  const Module = window.Module;
  const FS = Module.FS;
  FS.mkdir(DATA_FOLDER);
  for (const file of files) FS.writeFile(`${DATA_FOLDER}/${file.name}`, file.bytes);
  FS.mkdir(SAVE_FOLDER);
  try {
    FS.mount(FS.filesystems.IDBFS, {}, SAVE_FOLDER);
  } catch (error) {
    console.warn('velmora: saves will not outlive this page', error);
  }
  await syncSaves(Module, true);
  FS.chdir(SAVE_FOLDER);
  // Several saves in a row are written through one after another, never two at once.
  let persisting = Promise.resolve();
  Module.velmoraPersistSaves = () => { persisting = persisting.then(() => syncSaves(Module, false)); };
  return Module;
}

// Decodes the pictures a few at a time, between animation frames, so the page stays responsive.
function decodePictures(Module) {
  return new Promise((resolve) => {
    const step = () => {
      const until = performance.now() + 12;
      let left;
      do { left = Module._velmora_decode_ahead(); } while (left > 0 && performance.now() < until);
      tell(left > 0 ? `Preparing the pictures: ${left} to go` : '');
      if (left > 0) requestAnimationFrame(step); else resolve();
    };
    requestAnimationFrame(step);
  });
}

// The largest whole multiple of 640 x 480 that fits the window, at least 1.
function fitCanvas() {
  const scale = Math.max(1, Math.floor(Math.min(innerWidth / 640, innerHeight / 480)));
  canvas.style.width = `${640 * scale}px`;
  canvas.style.height = `${480 * scale}px`;
}

function toggleFullScreen() {
  if (document.fullscreenElement) document.exitFullscreen();
  else document.documentElement.requestFullscreen().catch(() => {});
}

function wireInput(Module) {
  const key = (event, down) => {
    if (event.code === 'F11' || (event.code === 'Enter' && event.altKey)) {
      if (down) toggleFullScreen();
      event.preventDefault();
      return;
    }
    if (event.code === 'F12' || event.ctrlKey || event.metaKey) return;  // the browser's own
    Module.ccall('velmora_key', null, ['string', 'number'], [event.code, down ? 1 : 0]);
    event.preventDefault();
  };
  addEventListener('keydown', (event) => key(event, true));
  addEventListener('keyup', (event) => key(event, false));
  fullScreenButton.addEventListener('click', toggleFullScreen);
}

// The first pad in the standard mapping, read once per animation frame.
function readPad(Module) {
  const pads = navigator.getGamepads ? navigator.getGamepads() : [];
  const pad = Array.from(pads).find((candidate) => candidate && candidate.mapping === 'standard');
  if (!pad) {
    Module._velmora_pad(0, 0, 0);
    return;
  }
  let pressed = 0;
  pad.buttons.forEach((button, index) => { if (button.pressed && index < 31) pressed |= 1 << index; });
  Module._velmora_pad(pressed, pad.axes[0] || 0, pad.axes[1] || 0);
}

function anyPadButtonPressed() {
  const pads = navigator.getGamepads ? navigator.getGamepads() : [];
  return Array.from(pads).some((pad) => pad && pad.buttons.some((button) => button.pressed));
}

// Waits on the start screen for a key, a click or a pad button.
function waitForGesture() {
  pressPrompt.style.display = 'block';
  return new Promise((resolve) => {
    const begin = (event) => {
      if (event && event.code && (event.code === 'F11' || event.altKey)) return;
      removeEventListener('keydown', begin, true);
      removeEventListener('pointerdown', begin, true);
      resolve();
    };
    addEventListener('keydown', begin, true);
    addEventListener('pointerdown', begin, true);
    const pollPad = () => (anyPadButtonPressed() ? begin() : requestAnimationFrame(pollPad));
    requestAnimationFrame(pollPad);
  });
}

// Showing the canvas and starting the audio output costs the browser a few slow animation frames;
// the game begins once three in a row have come on time, or after a second at most.
function animationFramesSettle() {
  return new Promise((resolve) => {
    const started = performance.now();
    let last = 0, onTime = 0;
    const step = (now) => {
      onTime = last && now - last < 20 ? onTime + 1 : 0;
      last = now;
      if (onTime >= 3 || now - started > 1000) resolve(); else requestAnimationFrame(step);
    };
    requestAnimationFrame(step);
  });
}

function run(Module) {
  const audio = Module.velmoraAudio;
  let paused = false;
  const pause = (on) => {
    if (on === paused) return;
    paused = on;
    const now = audio.context.currentTime;
    audio.master.gain.cancelScheduledValues(now);
    audio.master.gain.setValueAtTime(audio.master.gain.value, now);
    audio.master.gain.linearRampToValueAtTime(on ? 0 : 1, now + 0.005);
    if (on) {
      setTimeout(() => paused && audio.context.suspend(), 20);
      Module._velmora_release_all();
    } else {
      audio.context.resume();
    }
  };
  addEventListener('blur', () => pause(true));
  addEventListener('focus', () => pause(false));
  document.addEventListener('visibilitychange', () => pause(document.hidden || !document.hasFocus()));

  const tick = (now) => {
    if (!paused && velmora.frame < velmora.stopAt) {
      readPad(Module);
      const due = Math.min(Module._velmora_frames_due(now), velmora.stopAt - velmora.frame);
      for (let i = 0; i < due; i++) {
        if (!Module._velmora_frame()) {
          audio.context.suspend();
          fullScreenButton.style.display = 'none';
          document.title = 'Velmora - ended';
          return;
        }
        velmora.frame++;
      }
      if (due > 0) velmora.framesShown++;
    }
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
}

async function main() {
  if (typeof WebAssembly !== 'object' || !('AudioContext' in window)) {
    fail('This browser cannot run Velmora: it needs WebAssembly and Web Audio.');
    return;
  }
  let Module;
  try {
    const manifest = await (await fetch('archives.json', {cache: 'no-cache'})).json();
    const files = await fetchArchives(manifest);
    tell('Loading the game');
    Module = await startModule(files);
    if (Module._velmora_load() !== 0) throw new Error('the game could not load its files');
    await Promise.all(Module.velmoraAudio.decoding);
    await decodePictures(Module);
  } catch (error) {
    fail(`Velmora could not start: ${error.message}. Check the connection and reload the page.`);
    return;
  }
  addEventListener('resize', fitCanvas);
  fitCanvas();
  velmora.ready = true;
  await waitForGesture();
  // Only now, so that the key that began the game is not held in its first frame.
  wireInput(Module);
  // A browser without an audio output may never finish resuming; the game starts regardless.
  await Promise.race([Module.velmoraAudio.context.resume(), new Promise((r) => setTimeout(r, 250))]);
  panel.style.display = 'none';
  canvas.style.display = 'block';
  fullScreenButton.style.display = 'block';
  await animationFramesSettle();
  Module._velmora_begin();
  run(Module);
}

main();
