'use strict';
// What the page's end-to-end test and its figures share: a static server for the built site on
// the loopback address, Debian's chromium started headless through puppeteer-core, a reader for
// the palette PNG snapshots of roulette-script, and the runner of named checks.
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

let puppeteer;
try {
  puppeteer = require('puppeteer-core');
} catch (e) {
  throw new Error('puppeteer-core is missing: run `npm ci` in tests/web (scripts/install-deps web does)');
}

const kContentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

// Serves `siteDir` on 127.0.0.1 at a free port as scripts/web does: the brotli or gzip copy
// beside a file when the browser takes that coding (gzip made here when there is no copy), the
// files with a version in their address cached for good, the page and the service worker
// revalidated. `codings` limits the codings it uses. Counts the bytes it sends. `offline` set makes
// every request fail, as with no network.
function startServer(siteDir, { codings = ['br', 'gzip'] } = {}) {
  const sent = { bytes: 0, requests: 0, offline: false };
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    const name = decodeURIComponent(url.pathname);
    const file = path.join(siteDir, name === '/' ? 'index.html' : name);
    if (sent.offline) {
      request.socket.destroy();
      return;
    }
    if (!file.startsWith(siteDir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    let body = fs.readFileSync(file);
    const headers = {
      'Content-Type': kContentTypes[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': url.searchParams.has('v') ? 'public, max-age=31536000, immutable' : 'no-cache',
    };
    const accepted = (request.headers['accept-encoding'] || '').split(',').map((part) => part.trim().split(';')[0]);
    const copyOf = (coding) => `${file}.${coding === 'br' ? 'br' : 'gz'}`;
    const coding = path.extname(file) === '.png' ? undefined
      : codings.find((c) => accepted.includes(c) && (c === 'gzip' || fs.existsSync(copyOf(c))));
    if (coding) {
      body = fs.existsSync(copyOf(coding)) ? fs.readFileSync(copyOf(coding)) : zlib.gzipSync(body, { level: 9 });
      headers['Content-Encoding'] = coding;
    }
    headers['Content-Length'] = body.length;
    sent.bytes += body.length;
    sent.requests += 1;
    response.writeHead(200, headers);
    response.end(body);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        sent,
        close: () => new Promise((done) => {
          server.closeAllConnections?.();
          server.close(done);
        }),
      });
    });
  });
}

// Chromium from QUORVA_CHROMIUM, else from the PATH.
function chromiumPath() {
  if (process.env.QUORVA_CHROMIUM) return process.env.QUORVA_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  throw new Error('chromium not found on the PATH (or set QUORVA_CHROMIUM)');
}

async function launchChromium() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quorva-chromium-'));
  const args = [
    '--headless',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    `--user-data-dir=${profile}`,
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args });
  const close = async () => {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close };
}

// roulette-script's snapshots: 8-bit palette PNGs without row filters.
function readPalettePng(file) {
  const bytes = fs.readFileSync(file);
  let at = 8;
  let width = 0;
  let height = 0;
  let palette = [];
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const chunk = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = chunk.readUInt32BE(0);
      height = chunk.readUInt32BE(4);
      if (chunk[8] !== 8 || chunk[9] !== 3) throw new Error(`${file}: not an 8-bit palette PNG`);
    } else if (type === 'PLTE') {
      palette = [];
      for (let i = 0; i + 2 < chunk.length; i += 3) palette.push([chunk[i], chunk[i + 1], chunk[i + 2]]);
    } else if (type === 'IDAT') {
      data.push(chunk);
    }
    at += 12 + length;
  }
  const rows = zlib.inflateSync(Buffer.concat(data));
  const indexes = new Uint8Array(width * height);
  for (let y = 0; y < height; ++y) {
    if (rows[y * (width + 1)] !== 0) throw new Error(`${file}: row ${y} is filtered`);
    indexes.set(rows.subarray(y * (width + 1) + 1, (y + 1) * (width + 1)), y * width);
  }
  return { width, height, palette, indexes };
}

// The named checks of a test script, as tests/checks/named_checks.py runs them for the Python
// ones: `SCRIPT BUILD_DIR --check NAME` runs one (as ctest does), without --check every one in
// turn; `--list` names them; `--registered A,B,...` fails unless those are exactly its checks.
// `run(check, scratch)` runs one check with a scratch folder of its own, kept when it fails.
function runChecks(checks, run) {
  const args = process.argv.slice(3);
  const names = checks.map((check) => check.name);
  const option = (flag) => args.flatMap((a, i) => (a === flag ? [args[i + 1]] : []));
  if (args.includes('--list')) {
    console.log(names.join('\n'));
    return;
  }
  const [registered] = option('--registered');
  if (registered !== undefined) {
    const listed = registered.split(',').filter(Boolean);
    const problems = [
      ...names.filter((n) => !listed.includes(n)).map((n) => `not registered in CMake: ${n}`),
      ...listed.filter((n) => !names.includes(n)).map((n) => `registered but not a check: ${n}`),
    ];
    for (const problem of problems) console.log(problem);
    process.exitCode = problems.length ? 1 : 0;
    return;
  }
  const wanted = option('--check');
  const unknown = wanted.filter((n) => !names.includes(n));
  if (unknown.length) {
    console.error(`no such check: ${unknown.join(', ')} (--list names them)`);
    process.exitCode = 2;
    return;
  }
  const chosen = wanted.length ? checks.filter((check) => wanted.includes(check.name)) : checks;
  (async () => {
    let failed = 0;
    for (const check of chosen) {
      const scratch = fs.mkdtempSync(path.join(os.tmpdir(), `quorva-page-${check.name}-`));
      const started = Date.now();
      try {
        await run(check, scratch);
        console.log(`ok   ${check.name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
        fs.rmSync(scratch, { recursive: true, force: true });
      } catch (error) {
        console.log(`FAIL ${check.name}: ${error.stack || error.message}`);
        console.log(`kept for inspection: ${scratch}`);
        failed += 1;
      }
    }
    process.exitCode = failed ? 1 : 0;
  })();
}

// The page's checks: each given a chromium of its own and a server of `siteDir`, as
// { browser, server, scratch }.
function runPageChecks(checks, siteDir) {
  runChecks(checks, async (check, scratch) => {
    if (!fs.existsSync(path.join(siteDir, 'index.html'))) throw new Error(`no site in ${siteDir}: build the web preset`);
    const server = await startServer(siteDir);
    const chromium = await launchChromium();
    try {
      await check({ browser: chromium.browser, server, scratch });
    } finally {
      await chromium.close();
      await server.close();
    }
  });
}

module.exports = { startServer, launchChromium, readPalettePng, runChecks, runPageChecks };
