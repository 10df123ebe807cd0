'use strict';
// The page's audit in headless chromium, on the site as scripts/web serves it: Lighthouse's four
// scores (mobile, its own simulated throttling), chromium's own word on whether the page can be
// installed, and axe-core's accessibility violations on the desktop page and on a phone with the
// key pad up.
// Usage: node tests/web/audit_page.js BUILD_WEB_DIR
const { spawn } = require('child_process');
const net = require('net');
const path = require('path');
const { KnownDevices } = require('puppeteer-core');
const { launchChromium } = require('./support');

const siteDir = path.join(path.resolve(process.argv[2] || 'build-web'), 'site');
const kServer = path.join(__dirname, '..', '..', 'tools', 'web_server', 'serve.py');
const kCategories = ['performance', 'accessibility', 'best-practices', 'seo'];
const kTimeoutMs = 60000;

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// scripts/web's server on a free port, once it answers.
async function serve() {
  const port = await freePort();
  const child = spawn('python3', [kServer, siteDir, String(port)], { stdio: 'ignore' });
  const url = `http://127.0.0.1:${port}/`;
  for (const started = Date.now(); Date.now() - started < kTimeoutMs;) {
    try {
      if ((await fetch(url)).ok) return { url, stop: () => child.kill() };
    } catch (e) {
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }
  child.kill();
  throw new Error('the server did not answer');
}

async function axeViolations(page) {
  await page.addScriptTag({ path: require.resolve('axe-core/axe.min.js') });
  const violations = await page.evaluate(async () => (await window.axe.run()).violations);
  return violations.map((v) => `${v.id} (${v.nodes.length}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')})`);
}

async function main() {
  const { default: lighthouse } = await import('lighthouse');
  const server = await serve();
  const chromium = await launchChromium();
  try {
    const auditPage = await chromium.browser.newPage();
    const { lhr } = await lighthouse(server.url, { logLevel: 'error', onlyCategories: kCategories }, undefined, auditPage);
    const scores = kCategories.map((c) => `${lhr.categories[c].title} ${Math.round(lhr.categories[c].score * 100)}`);
    console.log(`Lighthouse ${lhr.lighthouseVersion} (mobile): ${scores.join(', ')} (goal: 98 or more each)`);
    for (const c of kCategories) {
      for (const ref of lhr.categories[c].auditRefs) {
        const audit = lhr.audits[ref.id];
        if (ref.weight > 0 && audit.score !== null && audit.score < 1)
          console.log(`  ${c}: ${ref.id} ${audit.displayValue || ''} (score ${audit.score})`);
      }
    }
    for (const task of lhr.audits['long-tasks'].details?.items || [])
      console.log(`  long task: ${task.url} ${Math.round(task.duration)} ms at ${Math.round(task.startTime)} ms`);
    await auditPage.close();

    const page = await chromium.browser.newPage();
    await page.goto(server.url);
    await page.waitForFunction(() => document.getElementById('loading').hidden, { timeout: kTimeoutMs });
    const client = await page.target().createCDPSession();
    const { installabilityErrors } = await client.send('Page.getInstallabilityErrors');
    const { errors: manifestErrors } = await client.send('Page.getAppManifest');
    const failing = [...installabilityErrors.map((e) => e.errorId), ...manifestErrors.map((e) => e.message)];
    console.log(`installability: ${failing.length ? failing.join(', ') : 'no failing check'} (goal: no failing check)`);
    const desktop = await axeViolations(page);
    await page.close();

    const phone = await chromium.browser.newPage();
    await phone.emulate(KnownDevices['Pixel 5']);
    await phone.goto(server.url);
    await phone.waitForFunction(() => !document.getElementById('pad').hidden && document.getElementById('loading').hidden,
      { timeout: kTimeoutMs });
    const mobile = await axeViolations(phone);
    await phone.close();
    console.log(`axe-core: ${desktop.length} violations on the desktop page${desktop.length ? `: ${desktop.join('; ')}` : ''}, ` +
      `${mobile.length} on a phone with the key pad${mobile.length ? `: ${mobile.join('; ')}` : ''} (goal: none)`);
  } finally {
    await chromium.close();
    server.stop();
  }
}

main().catch((error) => {
  console.error(error.stack || error.message);
  process.exit(1);
});
