'use strict';
// The browser page end to end, in headless chromium, as named checks (one ctest each; see
// tests/checks/named_checks.py for the runner's options, which runChecks mirrors). The round
// (instructions, colour scheme, music on, $10 on 17 and $5 on Red, spin, Play Again, Let It Ride,
// quit through the summary and the closing notice): at every point where the game waits for a key,
// the canvas must show what roulette-script shows for the same keys (outside the wheel box, whose
// turns are drawn at random) and the screen reader's region must hold the prompt; 80 keys typed
// during a spin must all be taken in order, and the page must show the game's end. The spin tune
// recorded from the page's own audio must be the one roulette-script lists; the sound button must
// silence it and bring it back; with no audio at all the music keeps its time. A picture file that
// cannot be read must be named in the page.
// Usage: node tests/web/page_end_to_end.js BUILD_WEB_DIR [--check NAME] [--list]
const assert = require('assert');
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { runPageChecks } = require('./support');
const { referenceSnapshots, waitForPicture } = require('./screen_compare');

const kBuildDir = path.resolve(process.argv[2] || 'build-web');
const siteDir = path.join(kBuildDir, 'test-site');
const kNumbers = '17,17';
const kIdleTimeoutMs = 30000;
const kBurst = 'x'.repeat(78) + 'yy'; // dropped at Play Again, then Play Again and Let It Ride
// No instructions, the first colour scheme, music on: the spin tune plays.
const kToSpinTune = ['n', 'a', 'm'];
const kTickS = 2048 / 1193180;
const kKeysRanOut = 3;
// How much of the tune's end the page may not have played yet: one block the output asks for.
const kLastBlockSamples = 4096;
const kToneReader = path.join(__dirname, '..', 'checks', 'tone_reader.py');
// How long the muted tune is listened to, and how loud the unmuted one must be.
const kMutedListenS = 1;
const kHeardPeak = 0.1;

// The round: what is typed at each wait, and what the screen reader must hear before it.
const kSteps = [
  { keys: 'y', hear: 'Instructions' },
  { keys: ' ' },
  { keys: ' ' },
  { keys: ' ' },
  { keys: ' ' },
  { keys: 'n' },
  { keys: 'a' },
  { keys: 'm' },
  // The line entry's editing keys, each echoed as roulette-script echoes it; then 10.
  { keys: '9', hear: 'Your Bet?' },
  { keys: '5' },
  { keys: { press: 'Home', script: '<Home>' } },
  { keys: '1' },
  { keys: { press: 'ArrowRight', ctrl: true, script: '<Ctrl-Right>' } },
  { keys: { press: 'ArrowLeft', script: '<Left>' } },
  { keys: { press: 'Delete', script: '<Del>' } },
  { keys: { press: 'Backspace', script: '<Backspace>' } },
  { keys: { press: 'ArrowLeft', ctrl: true, script: '<Ctrl-Left>' } },
  { keys: { press: 'Insert', script: '<Ins>' } },
  { keys: '2' },
  { keys: { press: 'Insert', script: '<Ins>' } },
  { keys: { press: 'Tab', script: '<Tab>' } },
  { keys: { press: 'F2', script: '<F2>' } },
  { keys: { press: 'ArrowLeft', script: '<Left>' } },
  { keys: { press: 'End', ctrl: true, script: '<Ctrl-End>' } },
  { keys: { press: 'End', script: '<End>' } },
  { keys: { press: 'Escape', script: '<Esc>' } },
  { keys: '1' },
  { keys: '0' },
  { keys: '\n' },
  { keys: '1', hear: 'Inside' },
  { keys: '7' },
  { keys: '\n' },
  { keys: 'y', hear: 'Another Bet?' },
  { keys: '5' },
  { keys: '\n' },
  { keys: '\n', hear: 'Just ENTER for' },
  { keys: 'r', hear: 'Outside' },
  { keys: '\n' },
  { keys: 'n', hear: 'Bet = $15', burst: kBurst },
  { keys: 'n', hear: 'Another Bet?' },
  { keys: 'n', hear: 'Play Again?' },
  { keys: ' ', hear: 'Hit the Any Key' },
  { keys: ' ', hear: 'You Know Which Key to Hit' },
];

const scriptText = (key) => (typeof key === 'string' ? key : key.script);

function roundKeys() {
  return kSteps.map((step) => scriptText(step.keys) + (step.burst || '')).join('');
}

// roulette-script (the wasm one: it writes the native one's bytes) on `keys`, with `outputs`
// (flags such as --events) written under `dir`.
function runScript(dir, keys, outputs) {
  const keysFile = path.join(dir, 'keys.txt');
  fs.writeFileSync(keysFile, keys);
  const args = [path.join(kBuildDir, 'roulette-script.js'), '--dir', kBuildDir, '--keys', keysFile, '--numbers', kNumbers];
  for (const flag of outputs) args.push(flag, path.join(dir, flag.replace(/^--/, '')));
  try {
    execFileSync('node', args, { stdio: 'pipe' });
  } catch (e) {
    // Status 3: the keys ran out while the game waited, which is where a reference may stop.
    if (e.status !== kKeysRanOut) throw new Error(`roulette-script failed: ${e.stderr}`);
  }
}

// A page of the game, ready for keys, with every block it plays counted and the loudest sample
// since the test last set `window.peak` to 0 kept; `window.recording` keeps the blocks.
async function openGame(browser, server) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.setViewport({ width: 1000, height: 800 });
  await page.goto(`${server.url}?numbers=${kNumbers}`);
  assert.strictEqual(await page.title(), 'Quorva Roulette');
  await page.waitForFunction(() => window.quorva && window.quorva.ready, { timeout: kIdleTimeoutMs });
  await page.evaluate(() => {
    window.recorded = [];
    window.recording = false;
    window.tapped = 0;
    window.peak = 0;
    window.quorva.audioTap = (block, rate) => {
      window.tapped += block.length;
      for (const sample of block) window.peak = Math.max(window.peak, Math.abs(sample));
      window.recordedRate = rate;
      if (window.recording) window.recorded.push(block);
    };
  });
  return { page, errors };
}

// The rate of the page's sound, once it has played its first block.
async function sampleRate(page) {
  await page.waitForFunction(() => window.recordedRate > 0, { timeout: kIdleTimeoutMs, polling: 50 });
  return page.evaluate(() => window.recordedRate);
}

// Waits until the page has played `samples` more samples (the audio clock, not the wall clock).
async function playedOn(page, samples) {
  const from = await page.evaluate(() => window.tapped);
  await page.waitForFunction((n) => window.tapped >= n, { timeout: kIdleTimeoutMs, polling: 50 }, from + samples);
}

// Types each key once the game waits for it, `taken` keys having been taken before.
async function typeWhenWaiting(page, keys, taken = 0) {
  for (const [index, key] of keys.entries()) {
    await page.waitForFunction((n) => window.quorva.waitingForKey && window.quorva.keysTaken === n,
      { timeout: kIdleTimeoutMs, polling: 10 }, taken + index);
    await pressKey(page, key);
  }
}

async function pressKey(page, key) {
  if (typeof key === 'object') {
    if (key.ctrl) await page.keyboard.down('Control');
    await page.keyboard.press(key.press);
    if (key.ctrl) await page.keyboard.up('Control');
  } else if (key === '\n') await page.keyboard.press('Enter');
  else if (key === ' ') await page.keyboard.press('Space');
  else await page.keyboard.type(key);
}

// Waits until the screen reader's region holds `words`.
async function waitToHear(page, words, where) {
  try {
    await page.waitForFunction((w) => document.getElementById('live').textContent.replace(/\s+/g, ' ').includes(w),
      { timeout: kIdleTimeoutMs, polling: 10 }, words);
  } catch (e) {
    assert.fail(`${where}: the live region says "${await liveText(page)}", not "${words}"`);
  }
}

async function liveText(page) {
  return page.$eval('#live', (element) => element.textContent.replace(/\s+/g, ' ').trim());
}

async function picture_fits({ browser, server }) {
  const { page } = await openGame(browser, server);
  await page.waitForFunction(() => window.quorva.frames > 0, { timeout: kIdleTimeoutMs });
  for (const viewport of [{ width: 1000, height: 800 }, { width: 1333, height: 517 }, { width: 641, height: 900 }])
    await pictureFits(page, viewport);
  await page.close();
}

// The picture at 4:3, as large as the viewport allows and centred, held at an integer scale at
// least as large as it is shown (so the browser's smoothing only shrinks it).
async function pictureFits(page, viewport) {
  await page.setViewport(viewport);
  await page.waitForFunction((w) => window.innerWidth === w, {}, viewport.width);
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  const fit = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const box = canvas.getBoundingClientRect();
    const { x, y, width, height } = window.quorva.scale;
    return { box: { left: box.left, width: box.width, height: box.height }, backing: [canvas.width, canvas.height],
      scale: [x, y], source: [width, height], viewport: [window.innerWidth, window.innerHeight] };
  });
  const where = `viewport ${viewport.width}x${viewport.height}: ${JSON.stringify(fit)}`;
  assert.ok(Math.abs(fit.box.width / fit.box.height - 4 / 3) < 0.01, `${where}: not 4:3`);
  assert.ok(fit.box.width >= fit.viewport[0] - 1 || fit.box.height >= fit.viewport[1] - 80, `${where}: not as large as it can be`);
  assert.ok(Math.abs(fit.box.left + fit.box.width / 2 - fit.viewport[0] / 2) <= 1, `${where}: not centred`);
  assert.ok(Number.isInteger(fit.scale[0]) && Number.isInteger(fit.scale[1]), `${where}: not an integer scale`);
  assert.deepStrictEqual(fit.backing, [fit.source[0] * fit.scale[0], fit.source[1] * fit.scale[1]], where);
  assert.ok(fit.backing[0] >= fit.box.width && fit.backing[1] >= fit.box.height, `${where}: enlarged by smoothing`);
}

async function overview_round({ browser, server, scratch }) {
  const reference = referenceSnapshots(kBuildDir, scratch, roundKeys(), kNumbers);
  const { page, errors } = await openGame(browser, server);
  let taken = 0;
  for (const [index, step] of kSteps.entries()) {
    const where = `before key ${taken + 1} (step ${index + 1})`;
    await waitForPicture(page, taken, reference(taken + 1), where);
    if (step.hear) await waitToHear(page, step.hear, where);
    await pressKey(page, step.keys);
    taken += 1;
    if (step.burst) {
      // Typed while the wheel turns: the game takes none of them until the spin is over.
      await page.waitForFunction((k) => window.quorva.keysTaken === k, { timeout: kIdleTimeoutMs }, taken);
      for (const key of step.burst) await pressKey(page, key);
      const during = await page.evaluate(() => window.quorva.keysTaken);
      assert.strictEqual(during, taken, 'the burst was not typed during the spin');
      taken += step.burst.length;
    }
  }
  await page.waitForFunction(() => window.quorva.ended, { timeout: kIdleTimeoutMs });
  assert.strictEqual(await page.evaluate(() => window.quorva.keysTaken), taken);
  assert.ok(await page.$eval('#ended', (e) => !e.hidden && e.textContent.includes('The game has ended')));
  assert.ok(await page.$eval('#again', (e) => e.textContent === 'Play again' && document.activeElement === e));
  assert.ok((await liveText(page)).includes('The game has ended'));
  assert.deepStrictEqual(errors, [], `the page reported errors: ${errors.join('; ')}`);
  console.log(`     ${kSteps.length} waits matched roulette-script, ${taken} keys taken`);
  await page.close();
}

// The spin tune as the page plays it, compared by the shared tone reader with the tones
// roulette-script lists for the same keys (all that sounds up to the first bet).
async function spin_tune({ browser, server, scratch }) {
  runScript(scratch, kToSpinTune.join(''), ['--events']);
  const events = path.join(scratch, 'events');
  const { page } = await openGame(browser, server);
  await typeWhenWaiting(page, kToSpinTune.slice(0, -1));
  await page.evaluate(() => { window.recording = true; });
  const from = await page.evaluate(() => window.tapped);
  await typeWhenWaiting(page, kToSpinTune.slice(-1), kToSpinTune.length - 1);
  const rate = await sampleRate(page);
  // The whole tune played: the page renders while something sounds, so the blocks played from
  // the M on hold it, but for the last block's worth that the output may still be asking for.
  const sounding = execFileSync('python3', [kToneReader, '--sounding-ticks', '--events', events]);
  await page.waitForFunction((n) => window.tapped >= n, { timeout: kIdleTimeoutMs, polling: 50 },
    from + Math.ceil(Number(sounding) * kTickS * rate) - kLastBlockSamples);
  const file = path.join(scratch, 'recording.f32');
  const recording = await page.evaluate(() => {
    const all = new Float32Array(window.recorded.reduce((n, b) => n + b.length, 0));
    let at = 0;
    for (const block of window.recorded) {
      all.set(block, at);
      at += block.length;
    }
    let text = '';
    const bytes = new Uint8Array(all.buffer);
    for (let i = 0; i < bytes.length; ++i) text += String.fromCharCode(bytes[i]);
    return btoa(text);
  });
  fs.writeFileSync(file, Buffer.from(recording, 'base64'));
  try {
    const heard = execFileSync('python3', [kToneReader, '--samples', file,
      '--format', 'f32', '--rate', String(rate), '--events', events, '--end-slack', String(kLastBlockSamples)],
      { encoding: 'utf8' });
    console.log(`     ${heard.trim()}`);
  } catch (e) {
    assert.fail(`the spin tune: ${e.stdout || e.message}`);
  }
  await page.close();
}

// The sound turned off before the spin tune starts: nothing is heard until the button turns it on
// again, and the keys still go to the game.
async function sound_button({ browser, server }) {
  const { page } = await openGame(browser, server);
  const label = () => page.$eval('#sound', (e) => `${e.textContent} ${e.getAttribute('aria-pressed')}`);
  await typeWhenWaiting(page, kToSpinTune.slice(0, -1));
  await page.click('#sound');
  assert.strictEqual(await label(), 'Sound: off false');
  await typeWhenWaiting(page, kToSpinTune.slice(-1), kToSpinTune.length - 1);
  await page.waitForFunction((n) => window.quorva.keysTaken === n, { timeout: kIdleTimeoutMs }, kToSpinTune.length);
  await page.evaluate(() => { window.peak = 0; });
  const rate = await sampleRate(page);
  await playedOn(page, kMutedListenS * rate);
  assert.strictEqual(await page.evaluate(() => window.peak), 0, 'sound was heard while turned off');
  await page.click('#sound');
  assert.strictEqual(await label(), 'Sound: on true');
  try {
    await page.waitForFunction((p) => window.peak > p, { timeout: kIdleTimeoutMs, polling: 50 }, kHeardPeak);
  } catch (e) {
    assert.fail(`no sound once turned on again (peak ${await page.evaluate(() => window.peak)})`);
  }
  assert.ok(await page.evaluate(() => document.activeElement.id === 'screen'), 'the button kept the focus');
  await page.close();
}

// With no audio at all the speaker's clock runs silently in real time: with music off, the five
// rests after "Too Much" hold the game for about 2.06 s (the fourth rest in its last tick).
async function silent_clock_holds_the_rests({ browser, server }) {
  const url = server.url;
  const kHoldMs = 2060;
  const kSlackMs = 300;
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    delete window.AudioContext;
    delete window.webkitAudioContext;
  });
  await page.goto(url);
  const waitingAfter = (k) =>
    page.waitForFunction((n) => window.quorva.waitingForKey && window.quorva.keysTaken === n, { timeout: kIdleTimeoutMs }, k);
  // No instructions, the first scheme, no music; $150 on 17, then 60 more is too much.
  const keys = ['n', 'a', 'n', '1', '5', '0', '\n', '1', '7', '\n', 'y', '6', '0'];
  for (const [index, key] of keys.entries()) {
    await waitingAfter(index);
    await pressKey(page, key);
  }
  await waitingAfter(keys.length);
  await page.keyboard.press('Enter');
  const pressedAt = Date.now();
  await waitingAfter(keys.length + 1);
  const heldMs = Date.now() - pressedAt;
  assert.ok(Math.abs(heldMs - kHoldMs) < kSlackMs, `the five rests held the game ${heldMs} ms, not about ${kHoldMs} ms`);
  assert.ok((await liveText(page)).includes('Your Bet?'), `after the rests: "${await liveText(page)}"`);
  await page.close();
  console.log(`     the rests held the game ${heldMs} ms on the silent clock`);
}

// A picture file that cannot be read stops the game at start-up with its message in the page.
async function fatal_error_shown({ browser, server }) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    window.quorvaBeforeStart = (fs) => fs.unlink('/wheel2.GRH');
  });
  await page.goto(server.url);
  await page.waitForFunction(() => window.quorva && window.quorva.fatal !== null, { timeout: kIdleTimeoutMs });
  const shown = await page.$eval('#fatal', (e) => (e.hidden ? '' : e.textContent.replace(/\s+/g, ' ')));
  assert.ok(shown.includes('File not found: wheel2.GRH'), `the page shows "${shown}"`);
  await page.close();
}

runPageChecks([picture_fits, overview_round, spin_tune, sound_button, fatal_error_shown, silent_clock_holds_the_rests],
  siteDir);
