'use strict';
// The page's canvas against roulette-script's snapshots for the same keys: the reference pictures
// from a scripted run, the canvas read back at the game's own resolution, and the wait until the
// canvas shows the picture of the moment the game takes its next key.
const assert = require('assert');
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { readPalettePng } = require('./support');

const kTimeoutMs = 30000;
// The wheel box of the table screen (frame included): the turns of a spin are drawn at random.
const kWheelBox = { left: 12, top: 2, right: 138, bottom: 100 };
const kCellPx = 8;

// roulette-script (the wasm one: it writes the native one's bytes) on `keys` with the winning
// `numbers`; the picture of the moment it takes key `index` (from 1).
function referenceSnapshots(buildDir, dir, keys, numbers) {
  const keysFile = path.join(dir, 'round.keys');
  fs.writeFileSync(keysFile, keys);
  const screens = path.join(dir, 'screens');
  try {
    execFileSync('node', [path.join(buildDir, 'roulette-script.js'), '--dir', buildDir, '--keys', keysFile,
      '--numbers', numbers, '--screens', screens], { stdio: 'pipe' });
  } catch (e) {
    throw new Error(`roulette-script failed: ${e.stderr}`);
  }
  return (index) => readPalettePng(path.join(screens, `${String(index).padStart(4, '0')}.png`));
}

// The canvas at the game's own resolution, one sample from the middle of each game pixel.
async function canvasPicture(page) {
  const shot = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const { x, y, width, height } = window.quorva.scale;
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const rgb = new Uint8Array(width * height * 3);
    for (let row = 0; row < height; ++row) {
      for (let column = 0; column < width; ++column) {
        const from = ((row * y + (y >> 1)) * canvas.width + column * x + (x >> 1)) * 4;
        rgb.set(data.subarray(from, from + 3), (row * width + column) * 3);
      }
    }
    let text = '';
    for (let i = 0; i < rgb.length; ++i) text += String.fromCharCode(rgb[i]);
    return { width, height, rgb: btoa(text), cursor: window.quorva.cursor };
  });
  return { ...shot, rgb: Buffer.from(shot.rgb, 'base64') };
}

// Null when the pictures agree (outside the wheel box and the line entry's cursor), else what
// differs.
function pictureDifference(shown, reference) {
  if (shown.width !== reference.width || shown.height !== reference.height)
    return `the screen is ${shown.width}x${shown.height}, roulette-script's ${reference.width}x${reference.height}`;
  const graphics = reference.width === 320;
  let differing = 0;
  let first = null;
  for (let y = 0; y < reference.height; ++y) {
    for (let x = 0; x < reference.width; ++x) {
      if (graphics && x >= kWheelBox.left && x <= kWheelBox.right && y >= kWheelBox.top && y <= kWheelBox.bottom) continue;
      const cursor = shown.cursor;
      if (cursor && Math.floor(x / kCellPx) + 1 === cursor.column && Math.floor(y / kCellPx) + 1 === cursor.row) continue;
      const want = reference.palette[reference.indexes[y * reference.width + x]];
      const at = (y * reference.width + x) * 3;
      if (shown.rgb[at] !== want[0] || shown.rgb[at + 1] !== want[1] || shown.rgb[at + 2] !== want[2]) {
        differing += 1;
        if (!first) first = `(${x}, ${y}) shows ${[...shown.rgb.subarray(at, at + 3)]}, roulette-script ${want}`;
      }
    }
  }
  return differing === 0 ? null : `${differing} pixels differ from roulette-script's, first at ${first}`;
}

// Waits until the game has taken `keysTaken` keys and then until the canvas shows `reference`.
// The game may still be busy (a spin, a pause) or flicker a prompt while it waits, so the canvas
// is looked at again until it matches.
async function waitForPicture(page, keysTaken, reference, where) {
  await page.waitForFunction((k) => window.quorva.keysTaken >= k || window.quorva.fatal !== null,
    { timeout: kTimeoutMs, polling: 10 }, keysTaken);
  const deadline = Date.now() + kTimeoutMs;
  for (;;) {
    const fatal = await page.evaluate(() => window.quorva.fatal);
    assert.strictEqual(fatal, null, `the page failed: ${fatal}`);
    const taken = await page.evaluate(() => window.quorva.keysTaken);
    assert.strictEqual(taken, keysTaken, `${where}: the game took ${taken} keys`);
    const difference = pictureDifference(await canvasPicture(page), reference);
    if (difference === null) return;
    if (Date.now() > deadline) assert.fail(`${where}: ${difference}`);
    await new Promise((resolve) => setTimeout(resolve, 10));
  }
}

module.exports = { referenceSnapshots, canvasPicture, pictureDifference, waitForPicture };
