// Browser test of replays in the web build: the test page is played by touches with ?record,
// its recording is read back (and downloaded through the page's button), then the page plays
// that recording with ?replay=FILE and must end in exactly the state the session was in.
//   node tests/web/replay-test.mjs [TEST_WEB] [OUT_DIR]
// Exit status: 0 passed, 1 failed, 77 skipped (no Chromium, no test page or no playwright-core).
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const SKIP = 77;
const HERE = dirname(fileURLToPath(import.meta.url));
const ROOT = resolve(HERE, '..', '..');
const TEST_BUILD = resolve(process.argv[2] || join(ROOT, 'build-web-test'));
const OUT = resolve(process.argv[3] || TEST_BUILD);
const VIEWPORT = { width: 412, height: 915 };
const REPLAY_NAME = 'replay-under-test.txt';

function skip(why) {
  console.log(`SKIPPED: replay browser test: ${why}`);
  process.exit(SKIP);
}

let executablePath = '';
for (const name of ['chromium', 'chromium-browser']) {
  try {
    executablePath = execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    break;
  } catch { /* next */ }
}
if (!executablePath) skip('no chromium on PATH');
if (!existsSync(join(TEST_BUILD, 'index.html'))) skip(`no test page in ${TEST_BUILD} (run make web-test)`);
let chromium;
try {
  chromium = createRequire(join(HERE, 'package.json'))('playwright-core').chromium;
} catch {
  skip('playwright-core is not installed in tests/web');
}
const { startServer } = await import(join(ROOT, 'web', 'serve.mjs'));

const problems = [];
function check(ok, what) {
  if (!ok) throw new Error(what);
}
function watch(page) {
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console error: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
}
const call = (page, name, args = []) => page.evaluate(([n, a]) =>
  Module.ccall(n, 'number', a.map((v) => typeof v === 'string' ? 'string' : 'number'), a), [name, args]);
const dumpOf = (page) => page.evaluate(() => Module.ccall('uprush_web_test_dump', 'string', [], []));

async function pagePoint(page, rx, ry) {
  const r = await page.evaluate(() => { const b = document.getElementById('canvas').getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; });
  return { x: r[0] + rx / 1080 * r[2], y: r[1] + ry / 1920 * r[3] };
}

// Taps a button where the game shows it, once it can be pressed and has stopped moving.
async function tap(page, name) {
  let last = null;
  for (const deadline = Date.now() + 15000; Date.now() < deadline; await page.waitForTimeout(150)) {
    const x = await call(page, 'uprush_web_test_button', [name, 0]);
    const y = await call(page, 'uprush_web_test_button', [name, 1]);
    if (x >= 0 && last && Math.abs(x - last.x) < 0.5 && Math.abs(y - last.y) < 0.5) {
      const p = await pagePoint(page, x, y);
      await page.touchscreen.tap(p.x, p.y);
      return;
    }
    last = x >= 0 ? { x, y } : null;
  }
  throw new Error(`the button ${name} never became pressable`);
}

async function drag(page, from, to, steps) {
  const a = await pagePoint(page, from.x, from.y), b = await pagePoint(page, to.x, to.y);
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: a.x, y: a.y, id: 1 }] });
  for (let i = 1; i <= steps; ++i) {
    const p = { x: a.x + (b.x - a.x) * i / steps, y: a.y + (b.y - a.y) * i / steps, id: 1 };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [p] });
    await page.waitForTimeout(30);
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

const firstFrame = (page) => page.waitForFunction(() => window.uprushTimings && window.uprushTimings.firstFrame > 0,
  null, { timeout: 30000 });

// Plays into a run by touches; returns the recording and the state at the moment it was read.
async function recordSession(browser, url) {
  const context = await browser.newContext({ viewport: VIEWPORT, isMobile: true, hasTouch: true, acceptDownloads: true });
  const page = await context.newPage();
  watch(page);
  await page.goto(url + '?record&seed=11', { waitUntil: 'load' });
  await firstFrame(page);
  await tap(page, 'startButton');
  await tap(page, 'OnClickStageSelectOpen');
  await tap(page, 'stageSelectButton');
  await page.waitForTimeout(2500);
  await drag(page, { x: 540, y: 1500 }, { x: 300, y: 1500 }, 12);
  await drag(page, { x: 300, y: 1500 }, { x: 800, y: 1450 }, 12);
  await page.waitForTimeout(1500);
  // Read in one go, between two frames: the recording holds every frame the state has seen.
  const [text, dump] = await page.evaluate(() => [window.uprushReplay(),
    Module.ccall('uprush_web_test_dump', 'string', [], [])]);
  const button = page.locator('#replay-download');
  check(await button.isVisible(), '?record shows no download button');
  const [download] = await Promise.all([page.waitForEvent('download'), button.click()]);
  check(/^replay-\d{8}-\d{6}\.txt$/.test(download.suggestedFilename()), `the download is named ${download.suggestedFilename()}`);
  const saved = readFileSync(await download.path(), 'utf8');
  check(saved.startsWith(text.slice(0, 2000)), 'the downloaded replay is not the session\'s recording');
  await context.close();
  return { text, dump };
}

async function replaySession(browser, url) {
  const context = await browser.newContext({ viewport: VIEWPORT, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  watch(page);
  await page.goto(url + '?replay=' + REPLAY_NAME, { waitUntil: 'load' });
  await page.waitForFunction(() => window.uprushTimings && window.uprushTimings.replayDone > 0, null, { timeout: 60000 });
  const dump = await dumpOf(page);
  await context.close();
  return dump;
}

const server = await startServer(TEST_BUILD);
const browser = await chromium.launch({ executablePath, headless: true });
let status = 0;
try {
  const recorded = await recordSession(browser, server.url);
  check(recorded.text.startsWith('uprush-replay 1\n'), 'the page gave no recording');
  check(/\nrecorded window\n/.test(recorded.text) && /\nclock .* device\n/.test(recorded.text), 'the header is not a browser session\'s');
  const downs = (recorded.text.match(/\ndown 0 /g) || []).length;
  check(downs >= 5, `the recording holds ${downs} touches, not the session's taps and drags`);
  writeFileSync(join(TEST_BUILD, REPLAY_NAME), recorded.text);
  writeFileSync(join(OUT, 'web-recorded.json'), recorded.dump);
  const replayed = await replaySession(browser, server.url);
  writeFileSync(join(OUT, 'web-replayed.json'), replayed);
  check(JSON.parse(recorded.dump).run.gamestate === 'Play', 'the recorded session never reached a run');
  check(replayed === recorded.dump, 'the replay in the page ended in another state than the session (see web-*.json)');
  check(problems.length === 0, problems.join('\n'));
  console.log(`replayed ${(recorded.text.match(/\nf /g) || []).length} frames and ${downs} touches to the same state`);
  console.log('1 passed, 0 failed');
} catch (e) {
  console.error(`FAILED: replay browser test: ${e.message}`);
  if (problems.length) console.error(problems.join('\n'));
  status = 1;
} finally {
  await browser.close();
  server.close?.();
}
process.exit(status);
