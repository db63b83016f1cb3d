// The browser build measured, each figure beside its native counterpart where there is one:
//   - the whole-story replay through the node runner and through the native runner, in frames a
//     second after start-up, one after the other in the same run;
//   - the page in headless Chromium with the archives already in its cache: the time from
//     navigation to the first title frame shown (the start screen's key pressed at once), then
//     the title, a new game into the prologue, and after a reload a continue into the field:
//     frames shown a second, the worst gap between two and the WebAssembly heap.
// Usage: node web_bench.js SITE_URL NODE_RUNNER NATIVE_RUNNER WHOLE_STORY_SCRIPT FIXTURE_SAVE
'use strict';
const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {launchChromium, putSaveInStore} = require('../tests/web/chromium.js');

const [siteUrl, nodeRunner, nativeRunner, wholeStory, fixtureSave] = process.argv.slice(2);
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-bench-'));

function framesOf(script) {
  return Number(/# frames: (\d+)/.exec(fs.readFileSync(script, 'utf8'))[1]);
}

// Seconds for a run of `frames` frames, less the seconds of a run of one frame (the start-up).
function replayFramesPerSecond(command, frames) {
  const timed = (count) => {
    const work = fs.mkdtempSync(path.join(scratch, 'work-'));
    const started = process.hrtime.bigint();
    execFileSync(command[0], [...command.slice(1), '--frames', String(count), '--input', wholeStory,
                              '--workdir', work]);
    return Number(process.hrtime.bigint() - started) / 1e9;
  };
  const startUp = timed(1);
  return {startUpSeconds: startUp, framesPerSecond: (frames - 1) / (timed(frames) - startUp)};
}

async function openPage(browser) {
  const page = await browser.newPage();
  await page.setViewport({width: 1280, height: 960});
  await page.evaluateOnNewDocument(() => {
    window.benchGaps = [];
    let last = 0;
    const watch = (now) => {
      if (window.velmora && window.velmora.frame > 0) {
        if (last) window.benchGaps.push(now - last);
        last = now;
      }
      requestAnimationFrame(watch);
    };
    requestAnimationFrame(watch);
  });
  return page;
}

// Navigates, presses a key as soon as the start screen asks, and returns the milliseconds from
// navigation to the first frame shown.
async function startTitle(page) {
  const started = Date.now();
  await page.goto(siteUrl, {waitUntil: 'load'});
  await page.waitForFunction(() => window.velmora && window.velmora.ready, {timeout: 180000});
  await page.mouse.click(10, 10);
  await page.waitForFunction(() => window.velmora.framesShown >= 1, {timeout: 60000});
  return Date.now() - started;
}

async function playFor(page, seconds, keys) {
  for (const key of keys) {
    await page.keyboard.down(key);
    await new Promise((resolve) => setTimeout(resolve, 120));
    await page.keyboard.up(key);
    await new Promise((resolve) => setTimeout(resolve, 120));
  }
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
}

async function pageFigures(page) {
  return page.evaluate(() => {
    const gaps = window.benchGaps;
    const seconds = gaps.reduce((sum, gap) => sum + gap, 0) / 1000;
    return {
      framesShownPerSecond: gaps.length / seconds,
      worstGapMs: Math.max(...gaps),
      gapsOver25Ms: gaps.filter((gap) => gap > 25).length,
      heapMB: window.Module.HEAPU8.length / 1048576,
    };
  });
}

async function main() {
  const frames = framesOf(wholeStory);
  const nativeReplay = replayFramesPerSecond([nativeRunner], frames);
  const nodeReplay = replayFramesPerSecond(['node', nodeRunner], frames);
  console.log(`whole story, ${frames} frames: native ${nativeReplay.framesPerSecond.toFixed(0)} ` +
              `frames/s (start-up ${nativeReplay.startUpSeconds.toFixed(2)} s), node ` +
              `${nodeReplay.framesPerSecond.toFixed(0)} frames/s (start-up ` +
              `${nodeReplay.startUpSeconds.toFixed(2)} s): node at ` +
              `${(100 * nodeReplay.framesPerSecond / nativeReplay.framesPerSecond).toFixed(0)} %`);

  const browser = await launchChromium(scratch);
  // The first visit fills the cache and puts a save in the store.
  const first = await openPage(browser);
  const uncachedMs = await startTitle(first);
  await putSaveInStore(first, fs.readFileSync(fixtureSave));
  await first.close();

  const page = await openPage(browser);
  const cachedMs = await startTitle(page);
  await playFor(page, 6, []);
  await playFor(page, 10, ['Space']);  // a new game, into the prologue
  const newGame = await pageFigures(page);
  await page.close();

  const again = await openPage(browser);
  await startTitle(again);
  await playFor(again, 3, ['ArrowDown', 'Space', 'Space']);  // Load, then Continue
  await playFor(again, 8, ['ArrowDown', 'ArrowRight']);
  const continued = await pageFigures(again);
  await browser.close();

  console.log(`navigation to the first title frame: ${uncachedMs} ms on the first visit, ` +
              `${cachedMs} ms with the archives cached`);
  for (const [what, figures] of [['title, new game, prologue', newGame],
                                 ['title, continue, field', continued]]) {
    console.log(`${what}: ${figures.framesShownPerSecond.toFixed(1)} frames shown a second, ` +
                `worst gap ${figures.worstGapMs.toFixed(1)} ms, ${figures.gapsOver25Ms} over 25 ms, ` +
                `heap ${figures.heapMB.toFixed(0)} MB`);
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
}).finally(() => fs.rmSync(scratch, {recursive: true, force: true}));
