// The page in headless Chromium, against the native runner: the title it shows is the native
// title to the pixel, Space on it starts a new game as natively, a save in the browser's store
// makes the title offer Continue after a reload, the game's own save outlives a reload, and the
// game pauses while the page is out of focus.
// Usage: node page_test.js SITE_URL NATIVE_RUNNER FIXTURE_SAVE SAVE_POINT_WALK
'use strict';
const assert = require('node:assert');
const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const {launchChromium, putSaveInStore} = require('./chromium.js');

const [siteUrl, nativeRunner, fixtureSave, saveWalk] = process.argv.slice(2);
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-page-'));

// The RGB pixels of an 8-bit RGB PNG, as the runner writes its screenshots.
function readPng(file) {
  const png = fs.readFileSync(file);
  const width = png.readUInt32BE(16), height = png.readUInt32BE(20);
  assert.deepStrictEqual([png[24], png[25], png[28]], [8, 2, 0], `${file}: not 8-bit RGB`);
  const idat = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at), type = png.toString('ascii', at + 4, at + 8);
    if (type === 'IDAT') idat.push(png.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * 3, pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)], line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const a = x >= 3 ? pixels[y * stride + x - 3] : 0, b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const c = x >= 3 && y > 0 ? pixels[(y - 1) * stride + x - 3] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predictor = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      pixels[y * stride + x] = (line[x] + predictor) & 255;
    }
  }
  return pixels;
}

// What the native runner shows after `frame`, with an input script and a save in its work folder,
// and the save it leaves there.
function nativeRun(frame, script, save) {
  const work = fs.mkdtempSync(path.join(scratch, 'work-'));
  if (save) fs.copyFileSync(save, path.join(work, 'eeefff.vm'));
  const input = path.join(work, 'input.txt'), shot = path.join(work, 'shot.png');
  fs.writeFileSync(input, script);
  execFileSync(nativeRunner, ['--frames', String(frame), '--input', input, '--workdir', work,
                              '--shot', `${frame}:${shot}`]);
  const saved = path.join(work, 'eeefff.vm');
  return {shot: readPng(shot), save: fs.existsSync(saved) ? fs.readFileSync(saved) : null};
}

async function canvasPixels(page) {
  const rgba = await page.evaluate(() => Array.from(
      document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, 480).data));
  const rgb = Buffer.alloc(640 * 480 * 3);
  for (let i = 0, o = 0; i < rgba.length; i += 4) {
    rgb[o++] = rgba[i]; rgb[o++] = rgba[i + 1]; rgb[o++] = rgba[i + 2];
  }
  return rgb;
}

function expectSamePicture(actual, expected, what) {
  let differing = 0;
  for (let i = 0; i < expected.length; i++) if (actual[i] !== expected[i]) differing++;
  assert.strictEqual(differing, 0, `${what}: ${differing} of ${expected.length} bytes differ`);
}

async function runTo(page, frame) {
  await page.evaluate((stop) => { window.velmora.stopAt = stop; }, frame);
  await page.waitForFunction((stop) => window.velmora.frame === stop, {timeout: 60000}, frame);
}

// The keys of the runner's button names.
const KEYS = {down: 'ArrowDown', left: 'ArrowLeft', right: 'ArrowRight', up: 'ArrowUp', z: 'KeyZ',
              x: 'KeyX', c: 'KeyC', a: 'KeyA', s: 'KeyS', d: 'KeyD', q: 'KeyQ', w: 'KeyW',
              space: 'Space'};

// Plays a runner input script on the page up to `lastFrame`: each line's buttons are held from its
// frame on, pressed while the game is halted before that frame, so the page sees them on the very
// frames the native runner does.
async function playScript(page, script, lastFrame) {
  const held = new Set();
  for (const line of script.split('\n')) {
    const words = line.replace(/#.*/, '').trim().split(/\s+/);
    if (words[0] === '') continue;
    const frame = Number(words[0]);
    const wanted = new Set(words[1] === '-' ? [] : words[1].split('+').map((name) => KEYS[name]));
    await runTo(page, frame - 1);
    for (const key of held) if (!wanted.has(key)) await page.keyboard.up(key);
    for (const key of wanted) if (!held.has(key)) await page.keyboard.down(key);
    held.clear();
    wanted.forEach((key) => held.add(key));
  }
  await runTo(page, lastFrame);
  for (const key of held) await page.keyboard.up(key);
}

async function readStoredSave(page) {
  return Buffer.from(await page.evaluate(() => Array.from(window.Module.FS.readFile('/save/eeefff.vm'))));
}

// Opens the page and starts the game with a click, halted before its first frame.
async function startGame(page) {
  await page.goto(siteUrl, {waitUntil: 'load'});
  await page.waitForFunction(() => window.velmora && window.velmora.ready, {timeout: 180000});
  await page.evaluate(() => { window.velmora.stopAt = 0; });
  await page.mouse.click(10, 10);
  await page.waitForFunction(() => document.getElementById('panel').style.display === 'none');
}

async function main() {
  const browser = await launchChromium(scratch);
  const page = await browser.newPage();
  page.on('pageerror', (error) => { console.error('page error:', error.message); process.exitCode = 1; });
  await page.setViewport({width: 1280, height: 960});

  await startGame(page);
  await playScript(page, '', 120);
  expectSamePicture(await canvasPixels(page), nativeRun(120, '', null).shot, 'the title at frame 120');
  console.log('page: the title at frame 120 is the native one');

  const newGame = '121 space\n131 -\n';
  await playScript(page, newGame, 400);
  const newGameShot = nativeRun(400, newGame, null).shot;
  expectSamePicture(await canvasPixels(page), newGameShot, 'frame 400 after Space on the title');
  assert.notDeepStrictEqual(newGameShot, nativeRun(400, '', null).shot, 'Space changed nothing natively');
  console.log('page: Space on the title starts a new game as natively');

  // A save put in the browser's store before the page loads again.
  await putSaveInStore(page, fs.readFileSync(fixtureSave));
  await startGame(page);
  const load = '2 down\n3 -\n4 space\n5 -\n';
  await playScript(page, load, 60);
  const loadShot = nativeRun(60, load, fixtureSave).shot;
  expectSamePicture(await canvasPixels(page), loadShot, 'Load on the title with a save, after a reload');
  assert.notDeepStrictEqual(loadShot, nativeRun(60, load, null).shot,
                            'Load looks the same without a save: the check would prove nothing');
  console.log('page: after a reload, Load on the title offers to continue the saved game');

  // The game's own save, at a save point, is in the store when the page is opened again.
  await startGame(page);
  const walk = fs.readFileSync(saveWalk, 'utf8');
  await playScript(page, walk, 660);
  const nativeSave = nativeRun(660, walk, fixtureSave).save;
  assert.notDeepStrictEqual(nativeSave, fs.readFileSync(fixtureSave), 'the walk saved nothing natively');
  await page.goto(siteUrl, {waitUntil: 'load'});
  await page.waitForFunction(() => window.velmora && window.velmora.ready, {timeout: 180000});
  assert.deepStrictEqual(await readStoredSave(page), nativeSave, 'the store holds another save');
  console.log('page: a save the game made is kept in the store across a reload');

  // Losing focus holds the game and silences it; focus back, it goes on.
  await startGame(page);
  await playScript(page, '', 30);
  await page.evaluate(() => { window.velmora.stopAt = Infinity; window.dispatchEvent(new Event('blur')); });
  const heldAt = await page.evaluate(() => new Promise((resolve) => setTimeout(
      () => resolve(window.velmora.frame), 100)));
  await new Promise((resolve) => setTimeout(resolve, 500));
  assert.strictEqual(await page.evaluate(() => window.velmora.frame), heldAt, 'frames ran unfocused');
  assert.strictEqual(await page.evaluate(() => window.Module.velmoraAudio.context.state), 'suspended');
  await page.evaluate(() => window.dispatchEvent(new Event('focus')));
  await page.waitForFunction((held) => window.velmora.frame > held + 30, {timeout: 10000}, heldAt);
  console.log('page: it pauses with its sound while out of focus');
  await browser.close();
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
}).finally(() => fs.rmSync(scratch, {recursive: true, force: true}));
