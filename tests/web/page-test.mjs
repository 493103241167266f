// Browser test of the web build, in the machine's Chromium at a phone's size. Two pages:
// the test page (TEST_WEB, the same game plus the hooks of src/platform/web/WebTestHooks.cpp)
// and the page `make web` ships (BUILD_WEB, no hooks). On the test page it passes the intro,
// takes the opening gift on the home screen, opens the stage select and starts a run, all by
// touches at the buttons' places, steers the run with a drag, plays a sound, checks the back
// gesture, Escape, hiding and leaving the page, reads a drawing sample back, reloads and
// finds the saved gold again; a desktop-sized window letterboxes the game. Then the shipped
// page is played through with the same touches: no test hooks, its transferred size, time to
// the first frame, frame times, screenshots of the home screen and the run, and its save
// files the same after a reload. Fails on any console error, page error, failed request or
// "missing resource" line.
//   node tests/web/page-test.mjs [BUILD_WEB] [TEST_WEB] [SHOT_DIR]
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
const TEST_BUILD = resolve(process.argv[3] || `${BUILD}-test`);
const SHOTS = resolve(process.argv[4] || join(ROOT, 'docs', 'screens'));
const VIEWPORT = { width: 412, height: 915 };
const FIRST_FRAME_TIMEOUT_MS = 30000;
const BUTTON_TIMEOUT_MS = 15000;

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
if (!existsSync(join(TEST_BUILD, 'index.html'))) skip(`no test page in ${TEST_BUILD} (run make web-test)`);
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
    `a touch at reference (${rx.toFixed(0)}, ${ry.toFixed(0)}) reached the game at (${x.toFixed(1)}, ${y.toFixed(1)})`);
}

// Where a button is on the reference screen once it can be pressed and has stopped moving
// (menus slide in, the stage list glides).
async function buttonAt(page, name) {
  const deadline = Date.now() + BUTTON_TIMEOUT_MS;
  let last = null;
  while (Date.now() < deadline) {
    const x = await call(page, 'uprush_web_test_button', [name, 0]);
    const y = await call(page, 'uprush_web_test_button', [name, 1]);
    if (x >= 0 && last && Math.abs(x - last.x) < 0.5 && Math.abs(y - last.y) < 0.5) return last;
    last = x >= 0 ? { x, y } : null;
    await page.waitForTimeout(150);
  }
  throw new Error(`the button ${name} never became pressable`);
}

// Touches, with the time since the previous one, so the shipped page can be played the same way.
class Touches {
  constructor() { this.list = []; this.last = Date.now(); }
  add(touch) {
    const now = Date.now();
    this.list.push({ ...touch, waitMs: now - this.last });
    this.last = now;
  }
}

// The mean colour of the canvas in a small square around a reference point.
const patchAt = (page, rx, ry) => page.evaluate(([x, y]) => {
  const c = document.getElementById('canvas');
  const sx = c.width / 1080, sy = c.height / 1920, half = 12;
  const d = c.getContext('2d').getImageData(Math.round((x - half) * sx), Math.round((y - half) * sy),
    Math.max(1, Math.round(2 * half * sx)), Math.max(1, Math.round(2 * half * sy))).data;
  const sum = [0, 0, 0];
  for (let i = 0; i < d.length; i += 4) for (let k = 0; k < 3; ++k) sum[k] += d[i + k];
  return sum.map((v) => v / (d.length / 4));
}, [rx, ry]);
const samePatch = (a, b) => a.every((v, i) => Math.abs(v - b[i]) < 12);

// The look of a place once it has stopped changing (a screen fading in or a panel gliding
// past it has settled), so the shipped page is waited for in the picture it comes to rest in.
async function steadyPatchAt(page, rx, ry) {
  let last = await patchAt(page, rx, ry);
  for (let tries = 0; tries < 40; ++tries) {
    await page.waitForTimeout(150);
    const now = await patchAt(page, rx, ry);
    if (now.every((v, i) => Math.abs(v - last[i]) < 2)) return now;
    last = now;
  }
  return last;
}

// A finger tap on a button where the game shows it; the game must receive it there. The look
// of the button's middle is kept so the shipped page can wait for the same picture.
async function tapButton(page, name, touches) {
  const b = await buttonAt(page, name);
  const look = await steadyPatchAt(page, b.x, b.y);
  await checkTouchAt(page, b.x, b.y, (x, y) => page.touchscreen.tap(x, y));
  touches.add({ name, x: b.x, y: b.y, look });
  return b;
}

// Waits until the shipped page shows at a place what the test page showed there before its
// tap, twice in a row (a button that slides or glides in has stopped).
async function waitForLook(page, t) {
  const deadline = Date.now() + t.waitMs + BUTTON_TIMEOUT_MS;
  let seen = 0;
  while (seen < 2) {
    if (Date.now() > deadline) throw new Error(`the shipped page never showed ${t.name} where the test page had it`);
    seen = samePatch(await patchAt(page, t.x, t.y), t.look) ? seen + 1 : 0;
    await page.waitForTimeout(150);
  }
}

// Collects every text the page draws from now on (read with textsSeen), by watching the
// canvas calls: the shipped page needs nothing for it.
const watchTexts = (page) => page.evaluate(() => {
  window.uprushTexts = new Set();
  if (window.uprushTextsWatched) return;
  window.uprushTextsWatched = true;
  const fill = CanvasRenderingContext2D.prototype.fillText;
  CanvasRenderingContext2D.prototype.fillText = function (text, ...rest) {
    if (window.uprushTexts) window.uprushTexts.add(String(text));
    return fill.call(this, text, ...rest);
  };
});
const textsSeen = (page) => page.evaluate(() => [...window.uprushTexts]);

async function checkLetterbox(context, url) {
  const page = await context.newPage();
  watch(page);
  // The page address carries command-line flags.
  await page.goto(url + '?seed=3', { waitUntil: 'load' });
  await waitFirstFrame(page);
  const r = await page.evaluate(() => { const b = document.getElementById('canvas').getBoundingClientRect(); return [b.width, b.height]; });
  check(Math.abs(r[0] / r[1] - 9 / 16) < 0.01, `the game area is ${r[0]} x ${r[1]}, not 9:16`);
  // The mouse presses the intro's start button through the letterbox.
  const click = (x, y) => page.mouse.click(x, y);
  const start = await buttonAt(page, 'startButton');
  await checkTouchAt(page, start.x, start.y, click);
  await buttonAt(page, 'OnClickStageSelectOpen');
  await checkTouchAt(page, 100, 1800, click);
  // On the bar left of the game the point lies outside the reference screen.
  const left = await pagePoint(page, 0, 960);
  await page.mouse.click(left.x / 2, left.y);
  await page.waitForTimeout(100);
  check(await call(page, 'uprush_web_test_touch', [0]) < 0, 'a click on the bar was pulled into the game');
  await page.close();
}

const stateDump = async (page) => JSON.parse(await page.evaluate(() => Module.ccall('uprush_web_test_dump', 'string', [], [])));

// A finger dragged across the game area (reference points), as the phone's touch screen sends it.
async function drag(page, fromRef, toRef, steps) {
  const from = await pagePoint(page, fromRef.x, fromRef.y), to = await pagePoint(page, toRef.x, toRef.y);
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

// The run the stage select started waits for the first touch; a tap starts it and a drag to
// the right steers the player right while the run moves on.
async function checkRunStartsAndSteers(page, touches) {
  await page.waitForFunction(() => {
    const d = JSON.parse(Module.ccall('uprush_web_test_dump', 'string', [], []));
    return d.currentView === 'Ingame' && d.run && d.run.player && d.run.gamestate === 'Init';
  }, null, { timeout: BUTTON_TIMEOUT_MS, polling: 100 }).catch(() => { throw new Error('the stage select did not start a run waiting for a touch'); });
  const look = await patchAt(page, 540, 1500);
  await checkTouchAt(page, 540, 1500, (x, y) => page.touchscreen.tap(x, y));
  touches.add({ name: 'start the run', x: 540, y: 1500, look });
  await page.waitForTimeout(300);
  const started = (await stateDump(page)).run;
  check(started.gamestate !== 'Init', 'a tap did not start the run');
  await drag(page, { x: 540, y: 1500 }, { x: 740, y: 1500 }, 10);
  touches.add({ name: 'steer right', drag: [540, 1500, 740, 1500] });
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

// Screen refresh intervals and engine frame times over `ms` of play. The engine frame is
// timed with Emscripten's own preMainLoop / postMainLoop callbacks around each main-loop
// iteration, so the shipped page needs nothing for it.
async function measureFrames(page, ms) {
  const r = await page.evaluate((span) => new Promise((done) => {
    const engine = [], intervals = [];
    let begin = 0, last = 0;
    Module.preMainLoop = () => { begin = performance.now(); };
    Module.postMainLoop = () => { engine.push(performance.now() - begin); };
    const end = performance.now() + span;
    function tick(t) {
      if (last) intervals.push(t - last);
      last = t;
      if (t < end) { requestAnimationFrame(tick); return; }
      delete Module.preMainLoop;
      delete Module.postMainLoop;
      done({ engine, intervals });
    }
    requestAnimationFrame(tick);
  }), ms);
  const sorted = (a) => a.slice().sort((x, y) => x - y);
  const mean = (a) => a.reduce((x, y) => x + y, 0) / Math.max(1, a.length);
  const at = (a, q) => sorted(a)[Math.min(a.length - 1, Math.floor(a.length * q))] || 0;
  const round = (v) => Math.round(v * 100) / 100;
  return { frames: r.engine.length, engineMeanMs: round(mean(r.engine)), engineP95Ms: round(at(r.engine, 0.95)),
    engineMaxMs: round(at(r.engine, 1)), refreshMeanMs: round(mean(r.intervals)), refreshP95Ms: round(at(r.intervals, 0.95)) };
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

// The test page: the whole way from the intro into a run, by touches where the game shows its
// buttons; returns the touches (for the shipped page) and what it measured.
async function playTestPage(browserInstance, url) {
  const context = await browserInstance.newContext({ viewport: VIEWPORT, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  watch(page);
  await page.goto(url, { waitUntil: 'load' });
  await waitFirstFrame(page);
  const touches = new Touches();

  // The intro's start button leads to the home screen.
  await tapButton(page, 'startButton', touches);
  await buttonAt(page, 'OnClickStageSelectOpen');
  const home = await stateDump(page);
  check(home.currentView === 'MenuUI' && home.currentOpenMenu === 'Home', `the intro did not lead home: ${home.currentView} ${home.currentOpenMenu}`);
  const loading = await page.evaluate(() => getComputedStyle(document.getElementById('loading')).display);
  check(loading === 'none', 'the loading bar is still shown after the first frame');
  const touchAction = await page.evaluate(() => getComputedStyle(document.getElementById('canvas')).touchAction);
  check(touchAction === 'none', `the game area lets the browser pan or zoom (touch-action ${touchAction})`);

  // The opening gift pays gold, saved to IndexedDB.
  const goldBefore = home.inventory.gold;
  const savesBefore = await page.evaluate(() => window.uprushTimings.saves);
  await tapButton(page, 'openeventButton', touches);
  await tapButton(page, 'OnClickEventItemGet', touches);
  await page.waitForFunction((n) => window.uprushTimings.saves > n, savesBefore, { timeout: 10000 });
  const gold = (await stateDump(page)).inventory.gold;
  check(gold > goldBefore, `the opening gift paid no gold (${goldBefore} before, ${gold} after)`);
  await watchTexts(page);
  await page.waitForTimeout(500);
  const homeTexts = await textsSeen(page);

  // The stage select starts a run; a tap starts it, a drag steers it.
  await tapButton(page, 'OnClickStageSelectOpen', touches);
  await tapButton(page, 'stageSelectButton', touches);
  const run = await checkRunStartsAndSteers(page, touches);
  await watchTexts(page);
  await page.waitForTimeout(500);
  // Texts the run shows and home does not (labels, not figures): the shipped page must show them too.
  const runTexts = (await textsSeen(page)).filter((t) => !homeTexts.includes(t) && !/\d/.test(t));
  const soundSeconds = await checkSound(page, 'AudioAssets/SFX/hit_1');
  const heavy = await measureHeavyDraw(page, Number(process.env.UPRUSH_HEAVY_SPRITES || 200), 120);
  await checkAppEvents(page);

  // Every kind of drawing on one picture, for the eye.
  await call(page, 'uprush_web_test_draw_sample', [0]);
  await page.waitForTimeout(100);
  await checkDrawingSample(page);
  await page.screenshot({ path: join(SHOTS, 'web-drawing.png') });
  await call(page, 'uprush_web_test_draw_sample', [1]);

  // Leaving the page closes the game as closing the window does; the gold is there after a reload.
  const saved = (await stateDump(page)).inventory.gold;
  const quits = await page.evaluate(() => {
    window.dispatchEvent(new PageTransitionEvent('pagehide', { persisted: false }));
    return Module.ccall('uprush_web_test_events', 'number', ['number'], [6]);
  });
  check(quits === 1, 'leaving the page did not close the game');
  await page.reload({ waitUntil: 'load' });
  await waitFirstFrame(page);
  const reloaded = (await stateDump(page)).inventory.gold;
  check(reloaded === saved && saved >= gold, `gold after reload is ${reloaded}, not the ${saved} saved`);
  await context.close();
  await checkLetterbox(await browserInstance.newContext({ viewport: { width: 1280, height: 720 } }), url);
  return { touches: touches.list, gold: reloaded, run, runTexts, soundSeconds, heavy };
}

// The saved files under /data, each as its bytes in hex, read through the module's file system.
const savedFiles = (page) => page.evaluate(() => {
  const out = {};
  for (const name of FS.readdir('/data')) {
    if (name === '.' || name === '..' || !FS.isFile(FS.stat('/data/' + name).mode)) continue;
    out[name] = Array.from(FS.readFile('/data/' + name), (b) => b.toString(16).padStart(2, '0')).join('');
  }
  return out;
});

// The page `make web` ships, played with the test page's touches: each button touch once the
// button looks as it did on the test page, the run's touches at the same pace. It carries no test hooks, loads without errors, takes the gift (a save), starts
// and steers a run, and keeps the save across a reload. Screenshots and timings come from here.
async function playShippedPage(browserInstance, url, sent, played) {
  const context = await browserInstance.newContext({ viewport: VIEWPORT, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  watch(page);
  await page.goto(url, { waitUntil: 'load' });
  const firstFrameMs = await waitFirstFrame(page);
  // Everything the first visit transferred, the service worker's copy of the files included.
  await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller !== null, null,
    { timeout: 20000 }).catch(() => { throw new Error('no service worker took over the page'); });
  const transferred = [...sent.entries()].map(([path, f]) => ({ path, ...f }));
  const hooks = await page.evaluate(() => [...Object.keys(Module), ...Object.keys(Module.asm || {}), ...Object.keys(window)]
    .filter((k) => /uprush_web_test/.test(k)));
  check(hooks.length === 0, `the shipped page carries test hooks: ${hooks.join(', ')}`);
  let savesBeforeGift = 0;
  for (const t of played.touches) {
    if (t.look) await waitForLook(page, t);
    else await page.waitForTimeout(t.waitMs + 400);
    if (t.name === 'OnClickStageSelectOpen') await page.screenshot({ path: join(SHOTS, 'web-home.png') });
    if (t.name === 'openeventButton') savesBeforeGift = await page.evaluate(() => window.uprushTimings.saves);
    if (t.drag) {
      await drag(page, { x: t.drag[0], y: t.drag[1] }, { x: t.drag[2], y: t.drag[3] }, 10);
    } else {
      const p = await pagePoint(page, t.x, t.y);
      await page.touchscreen.tap(p.x, p.y);
    }
    if (t.name === 'OnClickEventItemGet') {
      await page.waitForFunction((n) => window.uprushTimings.saves > n, savesBeforeGift, { timeout: 10000 })
        .catch(() => { throw new Error('the opening gift on the shipped page was not saved'); });
    }
  }
  await watchTexts(page);
  await page.waitForTimeout(500);
  const texts = await textsSeen(page);
  const missing = played.runTexts.filter((t) => !texts.includes(t));
  check(played.runTexts.length === 0 || missing.length < played.runTexts.length,
    `the shipped page shows none of the run's texts (${played.runTexts.join(', ')})`);
  await page.waitForTimeout(1000);
  await page.screenshot({ path: join(SHOTS, 'web-first.png') });
  const frames = await measureFrames(page, 3000);
  const before = await savedFiles(page);
  check(Object.keys(before).length > 0, 'the shipped page saved no files');
  await page.reload({ waitUntil: 'load' });
  await waitFirstFrame(page);
  const after = await savedFiles(page);
  const lost = Object.keys(before).filter((n) => /^save/.test(n) && after[n] !== before[n]);
  check(lost.length === 0, `the shipped page's ${lost.join(', ')} changed across a reload`);
  const offline = await checkOffline(context, page, played, after);
  await context.close();
  return { firstFrameMs: Math.round(firstFrameMs), transferred, frames, savedFiles: Object.keys(before), offline };
}

// The installable page: its manifest (portrait, full screen, our icons) and, with the network
// cut, a reload from the service worker's copy that finds the saves and plays a run.
async function checkOffline(context, page, played, saved) {
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel="manifest"]');
    const m = await (await fetch(link.href)).json();
    const icons = await Promise.all(m.icons.map(async (i) => {
      const bitmap = await createImageBitmap(await (await fetch(new URL(i.src, link.href))).blob());
      return { sizes: i.sizes, drawn: `${bitmap.width}x${bitmap.height}` };
    }));
    return { display: m.display, orientation: m.orientation, startUrl: m.start_url, icons };
  });
  check(manifest.display === 'fullscreen' && manifest.orientation === 'portrait',
    `the manifest asks for ${manifest.display} ${manifest.orientation}, not a full-screen portrait app`);
  check(manifest.icons.some((i) => i.sizes === '512x512') && manifest.icons.some((i) => i.sizes === '192x192'),
    'the manifest has no 192 and 512 pixel icons');
  for (const i of manifest.icons) check(i.sizes === i.drawn, `the icon said to be ${i.sizes} is ${i.drawn}`);
  // The worker installs from the first visit; the page it controls from then on.
  await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller !== null, null,
    { timeout: 20000 }).catch(() => { throw new Error('no service worker took over the page'); });
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  const startedAt = Date.now();
  await page.reload({ waitUntil: 'load' });
  const firstFrameMs = await waitFirstFrame(page);
  const files = await savedFiles(page);
  const lost = Object.keys(saved).filter((n) => /^save/.test(n) && files[n] !== saved[n]);
  check(lost.length === 0, `offline, the saves ${lost.join(', ')} are not as they were`);
  // Into a run again with the network cut: the touches of the test page, the gift taken already.
  for (const t of played.touches) {
    if (t.name === 'openeventButton' || t.name === 'OnClickEventItemGet') continue;
    if (t.look) await waitForLook(page, t);
    else await page.waitForTimeout(t.waitMs + 400);
    if (t.drag) {
      await drag(page, { x: t.drag[0], y: t.drag[1] }, { x: t.drag[2], y: t.drag[3] }, 10);
    } else {
      const p = await pagePoint(page, t.x, t.y);
      await page.touchscreen.tap(p.x, p.y);
    }
  }
  await watchTexts(page);
  await page.waitForTimeout(800);
  const texts = await textsSeen(page);
  check(played.runTexts.length === 0 || played.runTexts.some((t) => texts.includes(t)),
    'offline, the run never started (none of its texts shown)');
  await context.setOffline(false);
  return { firstFrameMs: Math.round(firstFrameMs), reloadToRunMs: Date.now() - startedAt, manifest };
}

const test = await startServer(TEST_BUILD);
const shipped = await startServer(BUILD);
const browser = await chromium.launch({ executablePath, headless: true, args: ['--autoplay-policy=user-gesture-required'] });
let status = 0;
try {
  mkdirSync(SHOTS, { recursive: true });
  const played = await playTestPage(browser, test.url);
  const page = await playShippedPage(browser, shipped.url, shipped.sent, played);
  check(problems.length === 0, problems.join('\n'));
  const network = NETWORKS[process.env.UPRUSH_WEB_NETWORK] ? await firstFrameOver(browser, shipped.url, process.env.UPRUSH_WEB_NETWORK) : null;
  const total = page.transferred.reduce((a, f) => a + f.transferred, 0);
  const raw = page.transferred.reduce((a, f) => a + f.bytes, 0);
  console.log(JSON.stringify({ firstFrameMs: page.firstFrameMs, transferredBytes: total, uncompressedBytes: raw,
    files: page.transferred, frames: page.frames, savedFiles: page.savedFiles, gold: played.gold, run: played.run,
    runTexts: played.runTexts, heavy: played.heavy, soundSeconds: played.soundSeconds, network, offline: page.offline,
    screenshots: SHOTS }, null, 2));
  console.log('1 passed, 0 failed');
} catch (e) {
  console.error(`FAILED: browser test: ${e.message}`);
  if (problems.length) console.error(problems.join('\n'));
  status = 1;
} finally {
  await browser.close();
  test.server.close();
  shipped.server.close();
}
process.exit(status);
