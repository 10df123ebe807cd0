'use strict';
// The page's figures in headless chromium on this machine, each against its goal:
// - the bytes of a first visit to the site, until the service worker has cached the page's files,
//   as scripts/web and the tests' server send them: the build's gzip copies, and its brotli ones
//   for a browser that takes those;
// - the time from navigation to the first frame on Slow 4G as Lighthouse defines it (150 ms round
//   trip, 1.6 Mbit/s down) with the CPU slowed four times, the median of three cold visits;
// - the main thread's CPU while the game waits at "Your Bet?" after the sound was unlocked, from
//   the browser's own task metrics, and the key-to-canvas latency there;
// - the audio output's requests for samples and the CPU on the end page;
// - a spin's length with the tab visible and hidden, with music on and off, against the length
//   its turns give on the game's timeline (the test site tells the turns).
// The first two use the site everyone gets; the others the test site, whose state they read.
// Usage: node tests/web/measure_page.js BUILD_WEB_DIR
const path = require('path');
const { startServer, launchChromium } = require('./support');

const buildDir = path.resolve(process.argv[2] || 'build-web');
const siteDir = path.join(buildDir, 'site');
const testSiteDir = path.join(buildDir, 'test-site');
const kTimeoutMs = 60000;
const kIdleSeconds = 10;
const kColdVisits = 3;
const kLatencyKeys = 30;
const kFrameMs = 1000 / 60;
// Slow 4G as Lighthouse's mobile figures assume it, and its CPU slowdown.
const kSlow4g = { offline: false, latency: 150, downloadThroughput: (1638.4 * 1000) / 8, uploadThroughput: (675 * 1000) / 8 };
const kCpuSlowdown = 4;
// The game's timeline: a tick is 2048/1193180 s; each wheel frame stays up 50 ticks, two a turn,
// and the first goes up at once, so that a spin of N turns lasts 2N - 1 wheel frames.
const kTickMs = (2048 / 1193180) * 1000;
const kWheelFrameMs = 50 * kTickMs;
const timelineMs = (turns) => (2 * turns - 1) * kWheelFrameMs;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function metric(client, name) {
  const { metrics } = await client.send('Performance.getMetrics');
  return metrics.find((m) => m.name === name).value;
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// A fresh browser and server for one measurement.
async function withPage(dir, run, serving = {}) {
  const server = await startServer(dir, serving);
  const chromium = await launchChromium();
  try {
    const page = await chromium.browser.newPage();
    await page.setViewport({ width: 1024, height: 800 });
    return await run(page, server, chromium.browser);
  } finally {
    await chromium.close();
    await server.close();
  }
}

// Records when the loading line goes, which the page does at the game's first frame.
async function watchFirstFrame(page) {
  await page.evaluateOnNewDocument(() => {
    document.addEventListener('DOMContentLoaded', () => {
      const loading = document.getElementById('loading');
      new MutationObserver(() => {
        if (loading.hidden && window.firstFrameAt === undefined) window.firstFrameAt = performance.now();
      }).observe(loading, { attributes: true });
    });
  });
}

async function firstVisitBytes(codings) {
  return withPage(siteDir, async (page, server) => {
    await watchFirstFrame(page);
    await page.goto(server.url);
    await page.waitForFunction(() => window.firstFrameAt !== undefined, { timeout: kTimeoutMs });
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForNetworkIdle({ idleTime: 500, timeout: kTimeoutMs });
    return { ...server.sent };
  }, { codings });
}

async function coldFirstFrameMs() {
  return withPage(siteDir, async (page, server) => {
    const client = await page.target().createCDPSession();
    await client.send('Network.enable');
    await client.send('Network.emulateNetworkConditions', kSlow4g);
    await client.send('Emulation.setCPUThrottlingRate', { rate: kCpuSlowdown });
    await watchFirstFrame(page);
    await page.goto(server.url);
    await page.waitForFunction(() => window.firstFrameAt !== undefined, { timeout: kTimeoutMs });
    return page.evaluate(() => window.firstFrameAt);
  });
}

const waitingAfter = (page, keys) =>
  page.waitForFunction((k) => window.quorva.waitingForKey && window.quorva.keysTaken === k, { timeout: kTimeoutMs }, keys);

async function typeKeys(page, keys, taken) {
  for (const key of keys) {
    await waitingAfter(page, taken);
    if (key === '\n') await page.keyboard.press('Enter');
    else if (key === ' ') await page.keyboard.press('Space');
    else await page.keyboard.type(key);
    taken += 1;
  }
  return taken;
}

// The main thread's share of a core over `seconds`, and the audio output's requests meanwhile.
async function quietOver(page, client, seconds) {
  const before = [await metric(client, 'TaskDuration'), await page.evaluate(() => window.quorva.audioRequests)];
  const startedAt = Date.now();
  await sleep(seconds * 1000);
  const taskSeconds = (await metric(client, 'TaskDuration')) - before[0];
  const requests = (await page.evaluate(() => window.quorva.audioRequests)) - before[1];
  return { cpuPercent: (100 * taskSeconds) / ((Date.now() - startedAt) / 1000), requests };
}

async function waitingFigures() {
  return withPage(testSiteDir, async (page, server) => {
    // Key presses and the animation frame after the canvas next changes.
    await page.evaluateOnNewDocument(() => {
      window.latencies = [];
      let pressedAt = null;
      window.addEventListener('keydown', (event) => { pressedAt = event.timeStamp; }, true);
      document.addEventListener('DOMContentLoaded', () => {
        const show = window.Module.page.showFrame;
        window.Module.page.showFrame = function showAndTime(...args) {
          show.apply(this, args);
          if (pressedAt === null) return;
          const at = pressedAt;
          pressedAt = null;
          // The frame being made when the callback runs is the first to show the change.
          requestAnimationFrame(() => window.latencies.push(performance.now() - at));
        };
      });
    });
    const client = await page.target().createCDPSession();
    await client.send('Performance.enable');
    await page.goto(server.url);
    // No instructions (the key unlocks the sound), the first colour scheme, no music.
    let taken = await typeKeys(page, ['n', 'a', 'n'], 0);
    await waitingAfter(page, taken);
    await page.waitForFunction(() => window.quorva.audioState === 'suspended', { timeout: kTimeoutMs });
    await sleep(500);
    const atBet = await quietOver(page, client, kIdleSeconds);
    await page.evaluate(() => { window.latencies = []; });
    for (let i = 0; i < kLatencyKeys; ++i) {
      if (i % 2 === 0) await page.keyboard.type('7');
      else await page.keyboard.press('Backspace');
      await sleep(120);
    }
    const latencies = await page.evaluate(() => window.latencies);
    taken += kLatencyKeys;
    // $10 on 17, the spin, Play Again N, and the two screens of the end.
    await typeKeys(page, ['1', '0', '\n', '1', '7', '\n', 'n', 'n', ' ', ' '], taken);
    await page.waitForFunction(() => window.quorva.ended, { timeout: kTimeoutMs });
    const atEnd = await quietOver(page, client, kIdleSeconds);
    return { atBet, atEnd, latencies };
  });
}

// One spin from the key that starts it to the game's next wait ("Play Again?"), the tab visible
// or behind another.
async function spinLength(music, hidden) {
  return withPage(testSiteDir, async (page, server, browser) => {
    await page.goto(`${server.url}?numbers=17`);
    const taken = await typeKeys(page, ['n', 'a', music ? 'm' : 'n', '1', '0', '\n', '1', '7', '\n'], 0);
    await waitingAfter(page, taken);
    let cover = null;
    if (hidden) {
      cover = await browser.newPage();
      await cover.bringToFront();
      await page.waitForFunction(() => document.visibilityState === 'hidden', { timeout: kTimeoutMs });
    }
    // Timed in the page, since a hidden page's polling is itself held back.
    await page.evaluate(() => document.addEventListener('keydown', () => { window.spinKeyAt = performance.now(); }, { capture: true, once: true }));
    await page.keyboard.type('n');
    await page.waitForFunction((k) => window.quorva.waitingForKey && window.quorva.keysTaken === k && window.quorva.keyWaitSinceMs !== null, { timeout: kTimeoutMs, polling: 5 }, taken + 1);
    const ms = Math.round(await page.evaluate(() => window.quorva.keyWaitSinceMs - window.spinKeyAt));
    const visibility = await page.evaluate(() => document.visibilityState);
    const turns = await page.evaluate(() => Module._web_test_spin_turns());
    if (cover) await cover.close();
    return { ms, turns, visibility };
  });
}

async function main() {
  // `spin` as the second argument measures only the spins' lengths.
  if (process.argv[3] !== 'spin') await otherFigures();
  for (const music of [false, true]) {
    const visible = await spinLength(music, false);
    const hidden = await spinLength(music, true);
    // The turns are drawn at random, so each spin is set against its own length on the timeline.
    const share = (run) => run.ms / timelineMs(run.turns);
    const difference = 100 * (share(hidden) / share(visible) - 1);
    const told = (run) => `${run.ms} ms for ${run.turns} turns (${share(run).toFixed(3)} of the timeline's ${timelineMs(run.turns).toFixed(0)} ms)`;
    console.log(`spin with music ${music ? 'on' : 'off'}: visible ${told(visible)}, hidden (${hidden.visibility}) ${told(hidden)}: ` +
      `${difference >= 0 ? '+' : ''}${difference.toFixed(1)} % (goal: within 5 %)`);
  }
}

async function otherFigures() {
  const visit = await firstVisitBytes(['gzip']);
  console.log(`first visit: ${visit.bytes} bytes gzip-compressed in ${visit.requests} requests (goal: 135 kB or less)`);
  const brotli = await firstVisitBytes(['br', 'gzip']);
  console.log(`first visit where the browser takes brotli too: ${brotli.bytes} bytes`);

  const cold = [];
  for (let i = 0; i < kColdVisits; ++i) cold.push(await coldFirstFrameMs());
  console.log(`first frame on Slow 4G with ${kCpuSlowdown}x CPU slowdown: median ${median(cold).toFixed(0)} ms of ${cold.map((ms) => ms.toFixed(0)).join(', ')} (goal: under 1500 ms)`);

  const { atBet, atEnd, latencies } = await waitingFigures();
  console.log(`main-thread CPU at "Your Bet?" after the sound was unlocked: ${atBet.cpuPercent.toFixed(2)} % of a core over ${kIdleSeconds} s, ${atBet.requests} audio requests (goal: 0.5 % or less)`);
  console.log(`key to canvas there: median ${median(latencies).toFixed(1)} ms, longest ${Math.max(...latencies).toFixed(1)} ms over ${latencies.length} keys (${(median(latencies) / kFrameMs).toFixed(2)} frames of 60 Hz; goal: one frame)`);
  console.log(`end page: ${atEnd.requests} audio requests and ${atEnd.cpuPercent.toFixed(2)} % main-thread CPU over ${kIdleSeconds} s (goal: 0 requests)`);
}

main().catch((error) => {
  console.error(error.stack || error.message);
  process.exit(1);
});
