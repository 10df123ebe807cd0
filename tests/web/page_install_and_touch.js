'use strict';
// The page as a phone, an installed app and a quiet tab, in headless chromium, as named checks:
// a whole round by taps on the key pad of an emulated phone, against roulette-script's pictures
// for the same keys; the keys the page leaves to the browser; the round again with the network
// gone after a first visit, and a new build replacing the cached one; the site everyone gets
// without the test hooks; and no timer or audio work while the game waits or after it has ended.
// Usage: node tests/web/page_install_and_touch.js BUILD_WEB_DIR [--check NAME]... [--list]
// (one ctest a check; runChecks in support.js runs them)
const assert = require('assert');
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { KnownDevices } = require('puppeteer-core');
const { startServer, runPageChecks } = require('./support');
const { referenceSnapshots, waitForPicture } = require('./screen_compare');

const buildDir = path.resolve(process.argv[2] || 'build-web');
const testSiteDir = path.join(buildDir, 'test-site');
const siteDir = path.join(buildDir, 'site');
const kTimeoutMs = 30000;
const kNumbers = '17';
const kQuietMs = 2000;
const kLeastKeyPx = 44;
// A round from the opening to the end: instructions, colour scheme, music, $10 on 17 and $5 on
// Red, the spin, Play Again N, and the two screens of the end.
const kRound = ['y', ' ', ' ', ' ', ' ', 'n', 'a', 'm', '1', '0', '\n', '1', '7', '\n', 'y', '5', '\n', '\n',
  'r', '\n', 'n', 'n', ' ', ' '];

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function waitFor(page, predicate, arg) {
  await page.waitForFunction(predicate, { timeout: kTimeoutMs, polling: 20 }, arg);
}

const waitingAfter = (page, keys) =>
  waitFor(page, (k) => window.quorva && window.quorva.waitingForKey && window.quorva.keysTaken === k, keys);

// Plays kRound with `press`, the canvas matching roulette-script's picture before every key.
async function playRound(page, scratch, press) {
  const reference = referenceSnapshots(buildDir, scratch, kRound.join(''), kNumbers);
  for (const [index, key] of kRound.entries()) {
    await waitForPicture(page, index, reference(index + 1), `before key ${index + 1} (${JSON.stringify(key)})`);
    await press(key);
  }
  await waitFor(page, () => window.quorva.ended);
  assert.strictEqual(await page.evaluate(() => window.quorva.keysTaken), kRound.length);
}

async function pressKey(page, key) {
  if (key === '\n') await page.keyboard.press('Enter');
  else if (key === ' ') await page.keyboard.press('Space');
  else await page.keyboard.type(key);
}

// The pad's keys: every one at least 44 x 44 px and inside the viewport; with the picture they
// fill the screen (below it in portrait, beside it in landscape).
async function padFits(page, where) {
  const layout = await page.evaluate(() => {
    const box = (e) => e.getBoundingClientRect();
    return {
      viewport: [window.innerWidth, window.innerHeight],
      picture: box(document.getElementById('screen')).toJSON(),
      pad: box(document.getElementById('pad')).toJSON(),
      keys: [...document.querySelectorAll('#pad button')].map((b) => box(b).toJSON()),
    };
  });
  const text = `${where}: ${JSON.stringify({ ...layout, keys: undefined })}`;
  const [width, height] = layout.viewport;
  assert.strictEqual(layout.keys.length, 30, text);
  for (const key of layout.keys) {
    assert.ok(key.width >= kLeastKeyPx && key.height >= kLeastKeyPx, `${text}: a key of ${key.width}x${key.height}`);
    assert.ok(key.left >= 0 && key.top >= 0 && key.right <= width + 0.5 && key.bottom <= height + 0.5, `${text}: a key off screen`);
  }
  if (width < height) {
    assert.ok(layout.picture.width >= width - 1, `${text}: the picture is not as wide as the screen`);
    assert.ok(layout.pad.bottom >= height - 1 && layout.pad.top >= layout.picture.bottom, `${text}: the pad does not fill below`);
  } else {
    assert.ok(layout.pad.left >= layout.picture.right && layout.pad.right >= width - 1, `${text}: the pad is not beside`);
    assert.ok(layout.picture.height >= height * 0.75, `${text}: the picture is small`);
  }
}

// A whole round by taps on an emulated phone: the pad is up from the start (a coarse pointer),
// fits portrait and landscape, and every tap is one key for the game.
async function phone_round({ browser, server, scratch }) {
  const page = await browser.newPage();
  await page.emulate(KnownDevices['Pixel 5']);
  await page.goto(`${server.url}?numbers=${kNumbers}`);
  await waitFor(page, () => window.quorva && window.quorva.frames > 0);
  assert.ok(await page.$eval('#pad', (pad) => !pad.hidden), 'no key pad on a touch screen');
  await padFits(page, 'portrait');
  const portrait = KnownDevices['Pixel 5'].viewport;
  await page.setViewport({ ...portrait, width: portrait.height, height: portrait.width, isLandscape: true });
  await waitFor(page, (w) => window.innerWidth === w && document.body.classList.contains('pad-beside'), portrait.height);
  await padFits(page, 'landscape');
  await page.setViewport(portrait);
  await waitFor(page, (w) => window.innerWidth === w && !document.body.classList.contains('pad-beside'), portrait.width);
  const padKey = (key) => ({ '\n': 'Enter' })[key] || key;
  await playRound(page, scratch, (key) => page.tap(`#pad button[data-keys="${padKey(key)}"]`));
  assert.notStrictEqual(await page.evaluate(() => window.quorva.audioState), 'none', 'the taps did not start the sound');
  await page.close();
}

// Alt+M switches the sound in the page; Tab moves the focus except at a line entry, where it is
// the game's; the function keys the browser uses are left to it.
async function browser_keys({ browser, server }) {
  const page = await browser.newPage();
  await page.goto(server.url);
  await page.evaluate(() => {
    window.prevented = [];
    document.addEventListener('keydown', (e) => setTimeout(() => window.prevented.push([e.key, e.defaultPrevented])), false);
  });
  await waitingAfter(page, 0);
  const label = () => page.$eval('#sound', (e) => `${e.textContent} ${e.getAttribute('aria-pressed')}`);
  await page.keyboard.down('Alt');
  await page.keyboard.press('KeyM');
  await page.keyboard.up('Alt');
  assert.strictEqual(await label(), 'Sound: off false');
  assert.ok((await page.$eval('#help', (e) => e.textContent)).includes('Alt+M switches the sound'));
  await page.keyboard.press('Tab');
  assert.strictEqual(await page.evaluate(() => document.activeElement.id), 'sound', 'Tab did not reach the sound button');
  await page.keyboard.press('Enter');
  assert.strictEqual(await label(), 'Sound: on true');
  await page.focus('#screen');
  for (const key of ['F1', 'F3', 'F5', 'F6', 'F7', 'F12']) await page.keyboard.press(key);
  await waitFor(page, () => window.prevented.length >= 9);
  assert.deepStrictEqual(await page.evaluate(() => window.prevented.filter(([key]) => key.startsWith('F'))),
    ['F1', 'F3', 'F5', 'F6', 'F7', 'F12'].map((key) => [key, false]));
  assert.strictEqual(await page.evaluate(() => window.quorva.keysTaken), 0, 'the game took a key the browser keeps');
  for (const [index, key] of ['n', 'a', 'n'].entries()) {
    await waitingAfter(page, index);
    await page.keyboard.type(key);
  }
  await waitingAfter(page, 3); // "Your Bet?"
  await page.keyboard.press('Tab');
  await waitingAfter(page, 4);
  assert.strictEqual(await page.evaluate(() => document.activeElement.id), 'screen', 'Tab left the line entry');
  await page.close();
}

// Waits until the page's service worker controls it and has cached its files.
async function installed(page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
    }
  });
  return page.evaluate(() => caches.keys());
}

// After a first visit the round plays with the network gone.
async function offline_reload({ browser, server, scratch }) {
  const page = await browser.newPage();
  await page.goto(`${server.url}?numbers=${kNumbers}`);
  assert.strictEqual((await installed(page)).length, 1);
  server.sent.offline = true;
  await page.reload();
  await waitFor(page, () => window.quorva && window.quorva.ready);
  await playRound(page, scratch, (key) => pressKey(page, key));
  server.sent.offline = false;
  await page.close();
}

// A new build's files replace the cached ones at the next visit online, and its cache the old.
async function update_replaces_cache({ browser, scratch }) {
  const copy = path.join(scratch, 'site');
  fs.cpSync(testSiteDir, copy, { recursive: true });
  const server = await startServer(copy);
  const page = await browser.newPage();
  try {
    await page.goto(server.url);
    const [first] = await installed(page);
    fs.appendFileSync(path.join(copy, 'page.css'), '/* the next build */\n');
    execFileSync('cmake', [`-DSITE_DIR=${copy}`, `-DTEMPLATE_DIR=${path.join(__dirname, '../../src/platform/web')}`,
      '-DTEST_HOOKS=ON', '-P', path.join(__dirname, '../../src/platform/web/site.cmake')]);
    const style = () => page.$eval('link[rel=stylesheet]', (e) => e.getAttribute('href'));
    const before = await style();
    await page.reload();
    await waitFor(page, () => window.quorva && window.quorva.ready);
    const after = await style();
    assert.notStrictEqual(after, before, 'the reload online kept the old build');
    await waitFor(page, (old) => caches.keys().then((names) => names.length === 1 && names[0] !== old).then((done) => done || null), first);
    server.sent.offline = true;
    await page.reload();
    await waitFor(page, () => window.quorva && window.quorva.ready);
    assert.strictEqual(await style(), after, 'offline, the old build came back');
    assert.ok((await page.$eval('link[rel=stylesheet]', (e) => [...e.sheet.cssRules].length)) > 0);
  } finally {
    await page.close();
    await server.close();
  }
}

// The site everyone gets has neither rigged numbers nor the page's state, nor the files for them.
async function site_without_test_hooks({ browser }) {
  assert.ok(!fs.existsSync(path.join(siteDir, 'test_hooks.js')), 'the site has test_hooks.js');
  const wasm = fs.readFileSync(path.join(siteDir, 'roulette.wasm'));
  for (const text of ['numbers=', 'web_test_forget_file'])
    assert.ok(!wasm.includes(Buffer.from(text)), `the site's program holds "${text}"`);
  // The hooks' exported name, which no optimisation folds away (a short text may become a constant).
  assert.ok(fs.readFileSync(path.join(testSiteDir, 'roulette.wasm')).includes(Buffer.from('web_test_forget_file')),
    'the test site has no hooks, so this check proves nothing');
  const server = await startServer(siteDir);
  const page = await browser.newPage();
  try {
    const requested = [];
    page.on('request', (request) => requested.push(new URL(request.url()).pathname));
    await page.goto(`${server.url}?numbers=17,17,17`);
    await page.waitForFunction(() => document.getElementById('loading').hidden, { timeout: kTimeoutMs });
    assert.deepStrictEqual(await page.evaluate(() => [typeof window.quorva, typeof window.quorvaTestHooks]),
      ['undefined', 'undefined']);
    assert.ok(!requested.includes('/test_hooks.js'), `requested ${requested}`);
  } finally {
    await page.close();
    await server.close();
  }
}

// No timer and no audio work while the game waits for a key with nothing to change on the screen,
// none but the line entry's blink at "Your Bet?", and none at all once the game has ended.
async function quiet_when_idle({ browser, server }) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    window.timersSet = 0;
    const setTimer = window.setTimeout;
    window.setTimeout = function counted(...args) {
      window.timersSet += 1;
      return setTimer.apply(this, args);
    };
    const setRepeating = window.setInterval;
    window.setInterval = function counted(...args) {
      window.timersSet += 1;
      return setRepeating.apply(this, args);
    };
  });
  await page.goto(server.url);
  const quietFor = async (where, blinkTimers) => {
    const before = await page.evaluate(() => [window.timersSet, window.quorva.audioRequests]);
    await sleep(kQuietMs);
    const after = await page.evaluate(() => [window.timersSet, window.quorva.audioRequests, window.quorva.audioState]);
    assert.ok(after[0] - before[0] <= blinkTimers, `${where}: ${after[0] - before[0]} timers in ${kQuietMs} ms`);
    assert.strictEqual(after[1] - before[1], 0, `${where}: the audio output asked for samples`);
    return after[2];
  };
  // Instructions N, then the colour scheme question: the first key unlocked the sound.
  await waitingAfter(page, 0);
  await page.keyboard.type('n');
  await waitingAfter(page, 1);
  await waitFor(page, () => window.quorva.audioState === 'suspended');
  await quietFor('at the colour scheme', 0);
  for (const [index, key] of ['a', 'n'].entries()) {
    await page.keyboard.type(key);
    await waitingAfter(page, index + 2);
  }
  // "Your Bet?": the page blinks the cursor over its cell, so the game sets no timer for it.
  const cursor = await page.evaluate(() => {
    const box = document.getElementById('cursor').getBoundingClientRect();
    const screen = document.getElementById('screen').getBoundingClientRect();
    const cell = { width: screen.width / window.quorva.scale.width * 8, height: screen.height / window.quorva.scale.height * 8 };
    const { row, column } = window.quorva.cursor;
    const blinks = document.getElementById('cursor').getAnimations().map((a) => a.playState);
    return { dx: box.left - (screen.left + (column - 1) * cell.width), dy: box.top - (screen.top + (row - 1) * cell.height), dw: box.width - cell.width, dh: box.height - cell.height, blinks };
  });
  for (const key of ['dx', 'dy', 'dw', 'dh']) assert.ok(Math.abs(cursor[key]) < 1, `the cursor box is off its cell: ${JSON.stringify(cursor)}`);
  assert.deepStrictEqual(cursor.blinks, ['running'], 'the cursor does not blink');
  assert.strictEqual(await quietFor('at "Your Bet?"', 0), 'suspended');
  // $10 on 17, no other bet, the spin, Play Again N, and the two screens of the end.
  for (const [index, key] of ['1', '0', '\n', '1', '7', '\n', 'n', 'n', ' ', ' '].entries()) {
    await waitingAfter(page, index + 3);
    await pressKey(page, key);
  }
  await waitFor(page, () => window.quorva.ended);
  assert.strictEqual(await quietFor('after the end', 0), 'closed');
  await page.close();
}

const kChecks = [phone_round, browser_keys, offline_reload, update_replaces_cache, site_without_test_hooks, quiet_when_idle];

runPageChecks(kChecks, testSiteDir);
