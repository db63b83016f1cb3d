// The page in headless Chromium, against the native runner: the title it shows is the native
// title to the pixel, Space on it starts a new game as natively, and a save in the browser's store
// makes the title offer Continue after a reload.
// Usage: node page_test.js SITE_URL NATIVE_RUNNER FIXTURE_SAVE
'use strict';
const assert = require('node:assert');
const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const {launchChromium, putSaveInStore} = require('./chromium.js');

const [siteUrl, nativeRunner, fixtureSave] = process.argv.slice(2);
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

// What the native runner shows after `frame`, with an input script and a save in its work folder.
function nativeShot(frame, script, save) {
  const work = fs.mkdtempSync(path.join(scratch, 'work-'));
  if (save) fs.copyFileSync(save, path.join(work, 'eeefff.vm'));
  const input = path.join(work, 'input.txt'), shot = path.join(work, 'shot.png');
  fs.writeFileSync(input, script);
  execFileSync(nativeRunner, ['--frames', String(frame), '--input', input, '--workdir', work,
                              '--shot', `${frame}:${shot}`]);
  return readPng(shot);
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

// Holds `key` during game frame `frame` alone, as a runner script "FRAME key" then "FRAME+1 -".
async function pressDuring(page, key, frame) {
  await runTo(page, frame - 1);
  await page.keyboard.down(key);
  await runTo(page, frame);
  await page.keyboard.up(key);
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
  await runTo(page, 120);
  expectSamePicture(await canvasPixels(page), nativeShot(120, '', null), 'the title at frame 120');
  console.log('page: the title at frame 120 is the native one');

  await page.keyboard.down('Space');
  await runTo(page, 130);
  await page.keyboard.up('Space');
  await runTo(page, 400);
  const newGame = nativeShot(400, '121 space\n131 -\n', null);
  expectSamePicture(await canvasPixels(page), newGame, 'frame 400 after Space on the title');
  assert.notDeepStrictEqual(newGame, nativeShot(400, '', null), 'Space changed nothing natively');
  console.log('page: Space on the title starts a new game as natively');

  // A save put in the browser's store before the page loads again.
  await putSaveInStore(page, fs.readFileSync(fixtureSave));
  await startGame(page);
  await pressDuring(page, 'ArrowDown', 2);
  await pressDuring(page, 'Space', 4);
  await runTo(page, 60);
  const loadScript = '2 down\n3 -\n4 space\n5 -\n';
  expectSamePicture(await canvasPixels(page), nativeShot(60, loadScript, fixtureSave),
                    'Load on the title with a save, after a reload');
  assert.notDeepStrictEqual(nativeShot(60, loadScript, fixtureSave), nativeShot(60, loadScript, null),
                            'Load looks the same without a save: the check would prove nothing');
  console.log('page: after a reload, Load on the title offers to continue the saved game');

  // Losing focus holds the game and silences it; focus back, it goes on.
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
