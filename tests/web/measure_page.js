'use strict';
// The page's figures in headless chromium on this machine: the bytes of a first visit as a static
// server sends them gzip-compressed, the time from navigation to the first frame of the table, the
// page's CPU while the game waits at its first question (from the browser's own task metrics),
// and the time from a key press to the animation frame that shows it.
// Usage: node tests/web/measure_page.js BUILD_WEB_DIR
const path = require('path');
const { startServer, launchChromium } = require('./support');

const siteDir = path.join(path.resolve(process.argv[2] || 'build-web'), 'site');
const kIdleSeconds = 6;
const kLatencyKeys = 30;
const kFrameMs = 1000 / 60;
const kTimeoutMs = 30000;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function metric(client, name) {
  const { metrics } = await client.send('Performance.getMetrics');
  return metrics.find((m) => m.name === name).value;
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function main() {
  const server = await startServer(siteDir);
  const chromium = await launchChromium();
  try {
    const page = await chromium.browser.newPage();
    await page.setViewport({ width: 1024, height: 800 });
    await page.setCacheEnabled(false);
    // Key presses and the animation frame after the canvas next changes.
    await page.evaluateOnNewDocument(() => {
      window.latencies = [];
      let pressedAt = null;
      window.addEventListener('keydown', (event) => { pressedAt = event.timeStamp; }, true);
      const watch = setInterval(() => {
        if (!window.Module || !window.Module.page) return;
        clearInterval(watch);
        const show = window.Module.page.showFrame;
        window.Module.page.showFrame = function showAndTime(pixels, width, height, ...rest) {
          show.call(this, pixels, width, height, ...rest);
          // The first frame counts as the table's when the board's side of it is drawn.
          if (window.firstFrameDrawnShare === undefined) {
            let drawn = 0;
            for (let y = 0; y < height; ++y)
              for (let x = width / 2; x < width; ++x) if (pixels[(y * width + x) * 4 + 1] > 0 || pixels[(y * width + x) * 4] > 0) ++drawn;
            window.firstFrameDrawnShare = drawn / (height * width / 2);
          }
          if (pressedAt === null) return;
          const at = pressedAt;
          pressedAt = null;
          // The frame being made when the callback runs is the first to show the change.
          requestAnimationFrame(() => window.latencies.push(performance.now() - at));
        };
      }, 0);
    });
    const client = await page.target().createCDPSession();
    await client.send('Performance.enable');

    await page.goto(server.url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.quorva && window.quorva.waitingForKey, { timeout: kTimeoutMs });
    const firstFrameMs = await page.evaluate(() => window.quorva.firstFrameMs);
    const drawnShare = await page.evaluate(() => window.firstFrameDrawnShare);
    await sleep(500); // let the last late requests and the start-up's work settle
    const visit = { ...server.sent };

    const taskBefore = await metric(client, 'TaskDuration');
    const startedAt = Date.now();
    await sleep(kIdleSeconds * 1000);
    const taskSeconds = (await metric(client, 'TaskDuration')) - taskBefore;
    const idleCpuPercent = (100 * taskSeconds) / ((Date.now() - startedAt) / 1000);

    // To "Your Bet?": no instructions, the first colour scheme, no music.
    for (const [key, taken] of [['n', 1], ['a', 2], ['n', 3]]) {
      await page.waitForFunction((k) => window.quorva.waitingForKey && window.quorva.keysTaken === k - 1, { timeout: kTimeoutMs }, taken);
      await page.keyboard.type(key);
    }
    await page.waitForFunction(() => window.quorva.waitingForKey && window.quorva.keysTaken === 3, { timeout: kTimeoutMs });
    await sleep(300);
    await page.evaluate(() => { window.latencies = []; });
    for (let i = 0; i < kLatencyKeys; ++i) {
      if (i % 2 === 0) await page.keyboard.type('7');
      else await page.keyboard.press('Backspace');
      await sleep(120);
    }
    const latencies = await page.evaluate(() => window.latencies);

    console.log(`first visit: ${visit.bytes} bytes gzip-compressed in ${visit.requests} requests (goal: 200 kB or less)`);
    console.log(`navigation to the first frame of the table: ${firstFrameMs.toFixed(0)} ms, ${(100 * drawnShare).toFixed(0)} % of its board side drawn (goal: under 500 ms)`);
    console.log(`CPU at the first question: ${idleCpuPercent.toFixed(2)} % of a core over ${kIdleSeconds} s (goal: under 2 %)`);
    console.log(`key to canvas: median ${median(latencies).toFixed(1)} ms, longest ${Math.max(...latencies).toFixed(1)} ms over ${latencies.length} keys (${(median(latencies) / kFrameMs).toFixed(2)} frames of 60 Hz; goal: one frame)`);
  } finally {
    await chromium.close();
    await server.close();
  }
}

main().catch((error) => {
  console.error(error.stack || error.message);
  process.exit(1);
});
