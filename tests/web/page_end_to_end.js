'use strict';
// The browser page end to end, in headless chromium: the Overview's round (instructions, colour
// scheme, music on, $10 on 17 and $5 on Red, spin, Play Again, Let It Ride, quit through the
// summary and the closing notice). At every point where the game waits for a key, the canvas must
// show what roulette-script shows for the same keys (outside the wheel box, whose turns are
// drawn at random) and the screen reader's region must hold the prompt. 80 keys typed during a
// spin must all be taken in order, the page must show the game's end, and the spin tune recorded
// from the page's own audio must have its pitches; the sound button must silence it and bring it
// back; with no audio at all the music keeps its time. A picture file that cannot be read must be
// named in the page.
// Usage: node tests/web/page_end_to_end.js BUILD_WEB_DIR
const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { startServer, launchChromium } = require('./support');
const { referenceSnapshots, waitForPicture } = require('./screen_compare');

const buildDir = path.resolve(process.argv[2] || 'build-web');
const siteDir = path.join(buildDir, 'test-site');
const kNumbers = '17,17';
const kIdleTimeoutMs = 30000;
const kBurst = 'x'.repeat(78) + 'yy'; // dropped at Play Again, then Play Again and Let It Ride
const kRecordSeconds = 7;
// The spin tune, as the music player plays it: the first phrase, then the second.
const kSpinTuneHz = [880, 1175, 1397, 1319, 1175, 1397, 1175, 1319, 1175, 932, 1047, 880];

// The round: what is typed at each wait, and what the screen reader must hear before it.
const kSteps = [
  { keys: 'y', hear: 'Instructions' },
  { keys: ' ' },
  { keys: ' ' },
  { keys: ' ' },
  { keys: ' ' },
  { keys: 'n' },
  { keys: 'a' },
  { keys: 'm', record: true },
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
  { keys: 'n', hear: 'Another Bet?', soundButton: true },
  { keys: 'n', hear: 'Play Again?' },
  { keys: ' ', hear: 'Hit the Any Key' },
  { keys: ' ', hear: 'You Know Which Key to Hit' },
];

const scriptText = (key) => (typeof key === 'string' ? key : key.script);

function scriptKeys() {
  return kSteps.map((step) => scriptText(step.keys) + (step.burst || '')).join('');
}

// roulette-script's pictures for the round's keys.
function roundSnapshots(dir) {
  return referenceSnapshots(buildDir, dir, scriptKeys(), kNumbers);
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

// The pitches of the tones in a recording: stretches of one frequency found on 40 ms windows by
// zero crossings, each then measured over its whole length.
function tonePitches(samples, rateHz) {
  const kWindow = Math.round(rateHz * 0.04);
  const kLevel = 0.02;
  const kSameTone = 0.03;
  const kShortestTone = Math.round(rateHz * 0.15);
  const crossingsIn = (from, to) => {
    let count = 0;
    let high = null;
    for (let i = from; i < to; ++i) {
      if (samples[i] > kLevel && high !== true) {
        if (high === false) ++count;
        high = true;
      } else if (samples[i] < -kLevel && high !== false) {
        if (high === true) ++count;
        high = false;
      }
    }
    return count;
  };
  const segments = [];
  let current = null;
  for (let from = 0; from + kWindow <= samples.length; from += kWindow) {
    const hz = (crossingsIn(from, from + kWindow) / 2) * (rateHz / kWindow);
    if (hz < 50) {
      current = null;
      continue;
    }
    // A window that straddles two tones, or a short dip, does not part one tone in two.
    const last = segments[segments.length - 1];
    const sameAsLast = last && Math.abs(hz - last.hz) / last.hz < kSameTone && from - last.to <= kWindow;
    if (current && Math.abs(hz - current.hz) / current.hz < kSameTone) {
      current.to = from + kWindow;
    } else if (sameAsLast) {
      current = last;
      current.to = from + kWindow;
    } else {
      current = { from, to: from + kWindow, hz };
      segments.push(current);
    }
  }
  // Measured inside the stretch: its first and last windows may hold the neighbouring tones.
  return segments
    .filter((s) => s.to - s.from >= kShortestTone)
    .map((s) => (crossingsIn(s.from + kWindow, s.to - kWindow) / 2) * (rateHz / (s.to - s.from - 2 * kWindow)));
}

// The spin tune has just started with the sound turned off: nothing is heard until the button
// turns it on again, and the keys still go to the game.
async function soundButtonSilences(page) {
  const label = () => page.$eval('#sound', (e) => `${e.textContent} ${e.getAttribute('aria-pressed')}`);
  assert.strictEqual(await label(), 'Sound: off false');
  await new Promise((resolve) => setTimeout(resolve, 100)); // the fade out
  await page.evaluate(() => { window.peak = 0; });
  await new Promise((resolve) => setTimeout(resolve, 1000));
  assert.strictEqual(await page.evaluate(() => window.peak), 0, 'sound was heard while turned off');
  await page.click('#sound');
  assert.strictEqual(await label(), 'Sound: on true');
  await page.evaluate(() => { window.peak = 0; });
  await new Promise((resolve) => setTimeout(resolve, 600));
  assert.ok((await page.evaluate(() => window.peak)) > 0.1, 'no sound once turned on again');
  assert.ok(await page.evaluate(() => document.activeElement.id === 'screen'), 'the button kept the focus');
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

// With no audio at all the speaker's clock runs silently in real time: with music off, the five
// rests after "Too Much" hold the game for about 2.06 s (the fourth rest in its last tick).
async function silentClockHoldsTheRests(browser, url) {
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
  return heldMs;
}

// A picture file that cannot be read stops the game at start-up with its message in the page.
async function fatalErrorShown(browser, url) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    window.quorvaBeforeStart = (fs) => fs.unlink('/wheel2.GRH');
  });
  await page.goto(url);
  await page.waitForFunction(() => window.quorva && window.quorva.fatal !== null, { timeout: kIdleTimeoutMs });
  const shown = await page.$eval('#fatal', (e) => (e.hidden ? '' : e.textContent.replace(/\s+/g, ' ')));
  assert.ok(shown.includes('File not found: wheel2.GRH'), `the page shows "${shown}"`);
  await page.close();
}

async function main() {
  assert.ok(fs.existsSync(path.join(siteDir, 'index.html')), `no site in ${siteDir}: build the web preset`);
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'quorva-page-'));
  const reference = roundSnapshots(scratch);
  const server = await startServer(siteDir);
  const chromium = await launchChromium();
  try {
    const page = await chromium.browser.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.setViewport({ width: 1000, height: 800 });
    await page.goto(`${server.url}?numbers=${kNumbers}`);
    assert.strictEqual(await page.title(), 'Quorva Roulette');
    await page.waitForFunction(() => window.quorva && window.quorva.ready, { timeout: kIdleTimeoutMs });
    await page.evaluate((seconds) => {
      window.recorded = [];
      window.recording = false;
      window.peak = 0; // the loudest sample played since the test last set it to 0
      window.quorva.audioTap = (block, rate) => {
        for (const sample of block) window.peak = Math.max(window.peak, Math.abs(sample));
        if (!window.recording) return;
        window.recorded.push(block);
        window.recordedRate = rate;
        if (window.recorded.length * block.length >= seconds * rate) window.recording = false;
      };
    }, kRecordSeconds);

    await page.waitForFunction(() => window.quorva.frames > 0, { timeout: kIdleTimeoutMs });
    for (const viewport of [{ width: 1000, height: 800 }, { width: 1333, height: 517 }, { width: 641, height: 900 }])
      await pictureFits(page, viewport);

    let taken = 0;
    for (const [index, step] of kSteps.entries()) {
      const where = `before key ${taken + 1} (step ${index + 1})`;
      await waitForPicture(page, taken, reference(taken + 1), where);
      if (step.hear) await waitToHear(page, step.hear, where);
      if (step.record) await page.evaluate(() => { window.recording = true; });
      if (step.soundButton) await page.click('#sound');
      await pressKey(page, step.keys);
      taken += 1;
      if (step.soundButton) await soundButtonSilences(page);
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
    assert.deepStrictEqual(errors, []);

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
      return { rate: window.recordedRate, samples: btoa(text) };
    });
    const raw = Buffer.from(recording.samples, 'base64');
    const samples = new Float32Array(raw.buffer, raw.byteOffset, raw.length / 4);
    const pitches = tonePitches(samples, recording.rate);
    const heard = pitches.slice(0, kSpinTuneHz.length).map((hz) => Math.round(hz));
    assert.strictEqual(heard.length, kSpinTuneHz.length, `the spin tune's tones: heard ${heard}`);
    for (const [i, hz] of kSpinTuneHz.entries())
      assert.ok(Math.abs(heard[i] - hz) / hz < 0.01, `tone ${i + 1} of the spin tune: ${heard[i]} Hz, not ${hz} Hz (heard ${heard})`);
    await fatalErrorShown(chromium.browser, server.url);
    const heldMs = await silentClockHoldsTheRests(chromium.browser, server.url);
    console.log(`page end to end: ${kSteps.length} waits matched roulette-script, ${taken} keys taken, spin tune ${heard.join(' ')} Hz at ${recording.rate} Hz, the rests held ${heldMs} ms on the silent clock`);
  } finally {
    await chromium.close();
    await server.close();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

main().then(
  () => console.log('1 passed, 0 failed'),
  (error) => {
    console.error(error.stack || error.message);
    console.log('0 passed, 1 failed');
    process.exit(1);
  },
);
