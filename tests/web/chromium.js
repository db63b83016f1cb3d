// Debian's Chromium as the page's tests and benchmark drive it: headless, with a profile of their
// own, and with the background services off that would reach for the network.
'use strict';
const path = require('node:path');
const puppeteer = require('puppeteer-core');

function launchChromium(scratch) {
  return puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: 'new',
    userDataDir: path.join(scratch, 'profile'),
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
           '--disable-component-update', '--no-first-run', '--disable-sync'],
  });
}

// Puts a save file in the page's store, as a game saved there would.
function putSaveInStore(page, bytes) {
  return page.evaluate((save) => new Promise((resolve, reject) => {
    window.Module.FS.writeFile('/save/eeefff.vm', new Uint8Array(save));
    window.Module.FS.syncfs(false, (error) => (error ? reject(error) : resolve()));
  }), Array.from(bytes));
}

module.exports = {launchChromium, putSaveInStore};
