// Browser test of the web build: serves build-web, opens it in the machine's Chromium at a
// phone's size, waits for the first frame, checks where taps land, starts the run with a tap
// and steers it with a drag, plays a sound, takes a screenshot, checks back gesture, Escape,
// hiding and leaving the page, reads a drawing sample back, then saves gold and a preference,
// reloads and finds both again; last, a desktop-sized window letterboxes the game. Fails on
// any console error, page error, failed request or "missing resource" line. Prints what the
// page transferred and how long frames took.
//   node tests/web/page-test.mjs [BUILD_WEB] [SCREENSHOT]
// Exit status: 0 passed, 1 failed, 77 skipped (no Chromium, no build or no playwright-core).
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const SKIP = 77;
const HERE = dirname(fileURLToPath(import.meta.url));
const ROOT = resolve(HERE, '..', '..');
const BUILD = resolve(process.argv[2] || join(ROOT, 'build-web'));
const SHOT = resolve(process.argv[3] || join(ROOT, 'docs', 'screens', 'web-first.png'));
const VIEWPORT = { width: 412, height: 915 };
const FIRST_FRAME_TIMEOUT_MS = 30000;
const GOLD = 4321;
const PREF_KEY = 'WebTestPref';
const PREF_VALUE = 7;

function skip(why) {
  console.log(`SKIPPED: browser test: ${why}`);
  process.exit(SKIP);
}

function chromiumPath() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch { /* next */ }
  }
  return '';
}

const executablePath = chromiumPath();
if (!executablePath) skip('no chromium on PATH (scripts/install-web-deps installs it)');
if (!existsSync(join(BUILD, 'index.html'))) skip(`no web build in ${BUILD} (run make web)`);
let chromium;
try {
  chromium = createRequire(join(HERE, 'package.json'))('playwright-core').chromium;
} catch {
  skip('playwright-core is not installed in tests/web (scripts/install-web-deps installs it)');
}
const { startServer } = await import(join(ROOT, 'web', 'serve.mjs'));

const problems = [];
function watch(page) {
  page.on('console', (m) => {
    const text = m.text();
    if (m.type() === 'error') problems.push(`console error: ${text}`);
    else if (/missing resource/.test(text)) problems.push(`console: ${text}`);
  });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('requestfailed', (r) => problems.push(`request failed: ${r.url()} ${r.failure()?.errorText}`));
  page.on('response', (r) => { if (r.status() >= 400) problems.push(`HTTP ${r.status()}: ${r.url()}`); });
}

function check(ok, what) {
  if (!ok) throw new Error(what);
}

const call = (page, name, args = []) => page.evaluate(([n, a]) =>
  Module.ccall(n, 'number', a.map((v) => typeof v === 'string' ? 'string' : 'number'), a), [name, args]);

// Where a point of the 1080 x 1920 reference screen is on the page.
async function pagePoint(page, rx, ry) {
  const r = await page.evaluate(() => { const b = document.getElementById('canvas').getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; });
  return { x: r[0] + rx / 1080 * r[2], y: r[1] + ry / 1920 * r[3] };
}

// A touch must reach the engine at the reference point that was touched.
async function checkTouchAt(page, rx, ry, press) {
  const p = await pagePoint(page, rx, ry);
  await press(p.x, p.y);
  await page.waitForTimeout(100);
  const x = await call(page, 'uprush_web_test_touch', [0]);
  const y = await call(page, 'uprush_web_test_touch', [1]);
  check(Math.abs(x - rx) < 4 && Math.abs(y - ry) < 4,
    `a touch at reference (${rx}, ${ry}) reached the game at (${x.toFixed(1)}, ${y.toFixed(1)})`);
}

async function checkLetterbox(context, url) {
  const page = await context.newPage();
  watch(page);
  // The page address carries command-line flags.
  await page.goto(url + '?seed=3&autopilot', { waitUntil: 'load' });
  await waitFirstFrame(page);
  const r = await page.evaluate(() => { const b = document.getElementById('canvas').getBoundingClientRect(); return [b.width, b.height]; });
  check(Math.abs(r[0] / r[1] - 9 / 16) < 0.01, `the game area is ${r[0]} x ${r[1]}, not 9:16`);
  const click = (x, y) => page.mouse.click(x, y);
  await checkTouchAt(page, 540, 960, click);
  await checkTouchAt(page, 100, 1800, click);
  // On the bar left of the game the point lies outside the reference screen.
  const left = await pagePoint(page, 0, 960);
  await page.mouse.click(left.x / 2, left.y);
  await page.waitForTimeout(100);
  check(await call(page, 'uprush_web_test_touch', [0]) < 0, 'a click on the bar was pulled into the game');
  await page.close();
}

const stateDump = async (page) => JSON.parse(await page.evaluate(() => Module.ccall('uprush_web_test_dump', 'string', [], [])));

// A finger dragged across the game area, as the phone's touch screen sends it.
async function drag(page, from, to, steps) {
  const cdp = await page.context().newCDPSession(page);
  const at = (p) => [{ x: p.x, y: p.y, id: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(from) });
  for (let i = 1; i <= steps; ++i) {
    const p = { x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(p) });
    await page.waitForTimeout(20);
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

// Where the scene has a run: it waits for the first touch, the taps started it, and a drag
// to the right steers the player right while the run moves on.
async function checkRunStartsAndSteers(page, before) {
  if (!before.run || !before.run.player) return null;
  check(before.run.gamestate === 'Init', `the run did not wait for a touch: ${before.run.gamestate}`);
  const started = (await stateDump(page)).run;
  check(started.gamestate !== 'Init', 'a tap did not start the run');
  await drag(page, await pagePoint(page, 540, 1500), await pagePoint(page, 740, 1500), 10);
  await page.waitForTimeout(500);
  const steered = (await stateDump(page)).run;
  check(steered.player.x > started.player.x + 0.2, `a drag to the right moved the player from x ${started.player.x} to ${steered.player.x}`);
  check(steered.player.y > started.player.y, 'the run does not move on');
  return { gamestate: steered.gamestate, distance: steered.distance, player: steered.player };
}

// After a touch the audio context runs; a sound decodes, plays, pauses and stops.
async function checkSound(page, path) {
  const length = await call(page, 'uprush_web_test_clip_length', [path]);
  if (length < 0) return null;  // not in this build's assets
  const running = await page.waitForFunction(() => UprushWeb.audio && UprushWeb.audio.state === 'running', null,
    { timeout: 3000 }).then(() => true, () => false);
  check(running, 'sound is still locked after a touch');
  const voice = await call(page, 'uprush_web_test_play', [path, 1]);
  check(voice >= 0, `${path} could not be played`);
  await page.waitForFunction((p) => UprushWeb.clips.some((c) => c.buffer), path, { timeout: 5000 });
  const paused = await call(page, 'uprush_web_test_voice', [voice, 2]);
  const resumed = await call(page, 'uprush_web_test_voice', [voice, 3]);
  const stopped = await call(page, 'uprush_web_test_voice', [voice, 1]);
  check(paused === 1 && resumed === 1 && stopped === 0, `voice states paused ${paused}, resumed ${resumed}, stopped ${stopped}`);
  return length;
}

// How long the backend takes to draw a frame of many sprites and texts (the call itself),
// and the screen refresh interval while every frame is that heavy.
async function measureHeavyDraw(page, sprites, frames) {
  await call(page, 'uprush_web_test_draw_sample', [0]);
  const r = await page.evaluate(([n, count]) => new Promise((done) => {
    const calls = [], intervals = [];
    let last = 0;
    function tick(t) {
      if (last) intervals.push(t - last);
      last = t;
      calls.push(Module.ccall('uprush_web_test_draw_heavy', 'number', ['number'], [n]));
      if (calls.length < count) requestAnimationFrame(tick); else done({ calls, intervals });
    }
    requestAnimationFrame(tick);
  }), [sprites, frames]);
  await call(page, 'uprush_web_test_draw_sample', [1]);
  const median = (a) => a.slice().sort((x, y) => x - y)[Math.floor(a.length / 2)] || 0;
  const p95 = (a) => a.slice().sort((x, y) => x - y)[Math.floor(a.length * 0.95)] || 0;
  return { sprites, texts: 20, drawCallMedianMs: median(r.calls), drawCallP95Ms: p95(r.calls),
    refreshMedianMs: median(r.intervals), refreshP95Ms: p95(r.intervals) };
}

// Reads the sample picture back: flat colours, a rectangle turned 45 degrees, alpha over
// the background, and a red tint that takes the green out of a sprite.
async function checkDrawingSample(page) {
  const px = await page.evaluate(() => {
    const c = document.getElementById('canvas'), ctx = c.getContext('2d');
    const sx = c.width / 1080, sy = c.height / 1920;
    const at = (x, y) => Array.from(ctx.getImageData(Math.round(x * sx), Math.round(y * sy), 1, 1).data.slice(0, 3));
    // Mean colour of the pixels that differ from the background inside a box.
    const sprite = (cx, cy) => {
      const d = ctx.getImageData(Math.round((cx - 60) * sx), Math.round((cy - 60) * sy), Math.round(120 * sx), Math.round(120 * sy)).data;
      let n = 0, r = 0, g = 0;
      for (let i = 0; i < d.length; i += 4) {
        if (Math.abs(d[i] - 38) + Math.abs(d[i + 1] - 51) + Math.abs(d[i + 2] - 77) < 30) continue;
        ++n; r += d[i]; g += d[i + 1];
      }
      return n ? [r / n, g / n, n] : [0, 0, 0];
    };
    // Bright pixels left and right of the middle in the mirrored text's row.
    const row = ctx.getImageData(0, Math.round(1700 * sy), c.width, Math.round(100 * sy)).data;
    const ink = [0, 0];
    for (let i = 0; i < row.length; i += 4) if (row[i] > 200 && row[i + 1] > 200) ink[(i / 4) % c.width < c.width / 2 ? 0 : 1]++;
    return { ink, background: at(540, 1880), rect: at(300, 1500), rectEdge: at(430, 1500), rectCorner: at(390, 1410),
      veil: at(110, 240), plain: sprite(200, 1000), red: sprite(440, 1000) };
  });
  const near = (a, b) => a.every((v, i) => Math.abs(v - b[i]) <= 4);
  check(near(px.background, [38, 51, 77]), `background ${px.background}`);
  check(near(px.rect, [230, 77, 51]) && near(px.rectEdge, [230, 77, 51]), `turned rectangle ${px.rect} ${px.rectEdge}`);
  check(near(px.rectCorner, [38, 51, 77]), `the rectangle's corner is not turned away: ${px.rectCorner}`);
  check(near(px.veil, [71, 82, 104]), `white at 15% over the background is ${px.veil}`);
  check(px.ink[1] > 50 && px.ink[0] === 0, `mirrored left-aligned text is not on the right: ${px.ink}`);
  check(px.plain[2] > 100 && px.red[2] > 100, 'the sample sprites are missing');
  check(px.red[1] < px.plain[1] * 0.6, `a red tint kept the green: ${px.red[1].toFixed(0)} against ${px.plain[1].toFixed(0)}`);
}

// Back gesture, Escape and the page being hidden reach the game as back and pause events.
async function checkAppEvents(page) {
  const url = page.url();
  await page.goBack();
  await page.keyboard.press('Escape');
  // The pause must reach the game while hidden, when no animation frame comes.
  const pausedAtOnce = await page.evaluate(() => {
    const hide = (hidden) => {
      Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    };
    hide(true);
    const seen = Module.ccall('uprush_web_test_events', 'number', ['number'], [4]);
    hide(false);
    return seen;
  });
  check(pausedAtOnce === 1, 'hiding the page did not pause the game at once');
  await page.waitForTimeout(200);
  check(page.url() === url, `the back gesture left the game for ${page.url()}`);
  check(await call(page, 'uprush_web_test_events', [3]) === 2, 'back gesture and Escape did not both arrive as back');
  check(await call(page, 'uprush_web_test_events', [4]) === 1, 'hiding the page did not pause the game');
  check(await call(page, 'uprush_web_test_events', [5]) === 1, 'showing the page did not resume the game');
}

async function waitFirstFrame(page) {
  await page.waitForFunction(() => window.uprushTimings && window.uprushTimings.firstFrame > 0, null,
    { timeout: FIRST_FRAME_TIMEOUT_MS });
  return page.evaluate(() => window.uprushTimings.firstFrame);
}

// Screen refresh intervals and engine frame times over `ms` of play.
async function measureFrames(page, ms) {
  await page.evaluate(() => Module.ccall('uprush_web_test_frame_ms', 'number', ['number'], [2]));
  const intervals = await page.evaluate((span) => new Promise((done) => {
    const list = [];
    let last = 0;
    const end = performance.now() + span;
    function tick(t) {
      if (last) list.push(t - last);
      last = t;
      if (t < end) requestAnimationFrame(tick); else done(list);
    }
    requestAnimationFrame(tick);
  }), ms);
  const mean = await page.evaluate(() => Module.ccall('uprush_web_test_frame_ms', 'number', ['number'], [0]));
  const max = await page.evaluate(() => Module.ccall('uprush_web_test_frame_ms', 'number', ['number'], [1]));
  intervals.sort((a, b) => a - b);
  const avg = intervals.reduce((a, b) => a + b, 0) / Math.max(1, intervals.length);
  return { engineMeanMs: mean, engineMaxMs: max, refreshMeanMs: avg, refreshP95Ms: intervals[Math.floor(intervals.length * 0.95)] || 0 };
}

// Time to the first frame over a slower link (UPRUSH_WEB_NETWORK=4g or 3g), from a fresh context.
const NETWORKS = {
  '4g': { latency: 60, downloadThroughput: 9e6 / 8, uploadThroughput: 3e6 / 8 },
  '3g': { latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 },
};
async function firstFrameOver(browserInstance, url, name) {
  const context = await browserInstance.newContext({ viewport: VIEWPORT, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', { offline: false, ...NETWORKS[name] });
  await page.goto(url, { waitUntil: 'load', timeout: 120000 });
  await page.waitForFunction(() => window.uprushTimings && window.uprushTimings.firstFrame > 0, null, { timeout: 120000 });
  const ms = await page.evaluate(() => window.uprushTimings.firstFrame);
  await context.close();
  return { network: name, ...NETWORKS[name], firstFrameMs: Math.round(ms) };
}

const { server, url, sent } = await startServer(BUILD);
const browser = await chromium.launch({ executablePath, headless: true, args: ['--autoplay-policy=user-gesture-required'] });
let status = 0;
try {
  const context = await browser.newContext({ viewport: VIEWPORT, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  watch(page);
  await page.goto(url, { waitUntil: 'load' });
  const firstFrameMs = await waitFirstFrame(page);
  const transferred = [...sent.entries()].map(([path, s]) => ({ path, ...s }));

  // Taps in the middle and near a corner of the game area, then a moment of play.
  const before = await stateDump(page);
  const tap = (x, y) => page.touchscreen.tap(x, y);
  await checkTouchAt(page, 540, 960, tap);
  await checkTouchAt(page, 980, 200, tap);
  const run = await checkRunStartsAndSteers(page, before);
  const soundSeconds = await checkSound(page, 'AudioAssets/SFX/hit_1');
  const loading = await page.evaluate(() => getComputedStyle(document.getElementById('loading')).display);
  check(loading === 'none', 'the loading bar is still shown after the first frame');
  const touchAction = await page.evaluate(() => getComputedStyle(document.getElementById('canvas')).touchAction);
  check(touchAction === 'none', `the game area lets the browser pan or zoom (touch-action ${touchAction})`);
  await page.waitForTimeout(500);
  const frames = await measureFrames(page, 2000);
  const heavy = await measureHeavyDraw(page, Number(process.env.UPRUSH_HEAVY_SPRITES || 200), 120);
  mkdirSync(dirname(SHOT), { recursive: true });
  await page.screenshot({ path: SHOT });
  await checkAppEvents(page);

  // Every kind of drawing on one picture, for the eye.
  await call(page, 'uprush_web_test_draw_sample', [0]);
  await page.waitForTimeout(100);
  await checkDrawingSample(page);
  await page.screenshot({ path: SHOT.replace(/[^/]*$/, 'web-drawing.png') });
  await call(page, 'uprush_web_test_draw_sample', [1]);

  // Saved through the game's own files, then read back after a reload.
  const savesBefore = await page.evaluate(() => window.uprushTimings.saves);
  const wrote = await page.evaluate(([gold, key, value]) =>
    Module.ccall('uprush_web_test_set_gold', 'number', ['number'], [gold]) +
    Module.ccall('uprush_web_test_set_pref', 'number', ['string', 'number'], [key, value]), [GOLD, PREF_KEY, PREF_VALUE]);
  check(wrote === 2, 'the gold or the preference was not saved');
  await page.waitForFunction((n) => window.uprushTimings.saves > n, savesBefore, { timeout: 10000 });
  // Leaving the page closes the game as closing the window does.
  const quits = await page.evaluate(() => {
    window.dispatchEvent(new PageTransitionEvent('pagehide', { persisted: false }));
    return Module.ccall('uprush_web_test_events', 'number', ['number'], [6]);
  });
  check(quits === 1, 'leaving the page did not close the game');
  await page.reload({ waitUntil: 'load' });
  await waitFirstFrame(page);
  const gold = await page.evaluate(() => Module.ccall('uprush_web_test_gold', 'number', [], []));
  const pref = await page.evaluate((key) => Module.ccall('uprush_web_test_pref', 'number', ['string'], [key]), PREF_KEY);
  check(gold === GOLD, `gold after reload is ${gold}, not ${GOLD}`);
  const inventory = (await stateDump(page)).inventory;
  check(!inventory || inventory.gold === GOLD, `the state dump shows gold ${inventory && inventory.gold} after reload`);
  check(pref === PREF_VALUE, `preference after reload is ${pref}, not ${PREF_VALUE}`);
  await checkLetterbox(await browser.newContext({ viewport: { width: 1280, height: 720 } }), url);
  check(problems.length === 0, problems.join('\n'));
  const network = NETWORKS[process.env.UPRUSH_WEB_NETWORK] ? await firstFrameOver(browser, url, process.env.UPRUSH_WEB_NETWORK) : null;

  const total = transferred.reduce((a, f) => a + f.transferred, 0);
  const raw = transferred.reduce((a, f) => a + f.bytes, 0);
  console.log(JSON.stringify({ firstFrameMs: Math.round(firstFrameMs), transferredBytes: total, uncompressedBytes: raw,
    files: transferred, run, frames, heavy, soundSeconds, network, screenshot: SHOT }, null, 2));
  console.log('1 passed, 0 failed');
} catch (e) {
  console.error(`FAILED: browser test: ${e.message}`);
  if (problems.length) console.error(problems.join('\n'));
  status = 1;
} finally {
  await browser.close();
  server.close();
}
process.exit(status);
