// The page in a real browser for the tests: the built site served from a local static server, the
// system's Chromium started headless and driven over the DevTools protocol.
import {createServer} from 'node:http';
import {readFile} from 'node:fs/promises';
import {extname, join, normalize} from 'node:path';
import {gzipSync} from 'node:zlib';
import assert from 'node:assert/strict';
import puppeteer, {TimeoutError} from 'puppeteer-core';

// The one bound on every wait for the page: far beyond what any step takes on a machine kept busy
// by other work, so that only a hang reaches it. Nothing in these tests waits for a time.
export const DEADLINE = 60000;

const TYPES = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
               '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.png': 'image/png'};

// Serves the folder on a free port of localhost; the server, its address, use(folder), which serves
// another folder from then on (a site updated on its host), hang(), after which the server takes
// every request and answers none (a connection that hangs), and gone(), after which it answers
// nothing: every connection is dropped, as when no server is there, while the port stays this
// server's, so that no other server started meanwhile (another test's, side by side) answers in
// its place. hold(path) keeps every request for that file waiting until the function it returns
// is called. With gzip, every file goes compressed, as a static host sends it.
export async function serve(folder, {gzip = false} = {}) {
  const compressed = new Map();  // each file compressed once, as a static host keeps it
  const held = new Map();  // path: the promise of its release
  let root = folder, state = 'answering';
  const server = createServer(async (request, response) => {
    if (state === 'hanging') return;
    let path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    await held.get(path);
    if (path.endsWith('/')) path += 'index.html';
    const file = join(root, normalize(path));
    try {
      const body = await readFile(file);
      const headers = {'Content-Type': TYPES[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache'};
      if (gzip) headers['Content-Encoding'] = 'gzip';
      response.writeHead(200, headers);
      if (gzip && !compressed.has(file)) compressed.set(file, gzipSync(body, {level: 6}));
      response.end(gzip ? compressed.get(file) : body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  server.on('connection', (socket) => { if (state === 'gone') socket.destroy(); });
  const use = (other) => {
    root = other;
    compressed.clear();
  };
  const hang = () => { state = 'hanging'; };
  const gone = () => {
    state = 'gone';
    server.closeAllConnections();
  };
  const hold = (path) => {
    let release;
    held.set(path, new Promise((resolve) => { release = resolve; }));
    return () => {
      held.delete(path);
      release();
    };
  };
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {server, url: `http://127.0.0.1:${server.address().port}/`, use, hang, gone, hold};
}

export const site = process.env.ORV_WEB_SITE || new URL('../../build/web/app/web/site', import.meta.url).pathname;

// The built site served and a browser whose tabs may use the clipboard on it.
export async function startSite() {
  const {server, url} = await serve(site);
  const browser = await launch();
  // Firefox takes the same from a preference (launch()).
  if (!firefox) {
    await browser.defaultBrowserContext().overridePermissions(url.replace(/\/$/, ''), ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  }
  return {server, url, browser};
}

export async function stopSite(running) {
  await running?.browser?.close();
  running?.server?.close();
}

// The browser the tests drive: Chromium, or Firefox when ORV_BROWSER is firefox (over WebDriver
// BiDi, where the DevTools protocol's own commands are not to be had).
export const firefox = process.env.ORV_BROWSER === 'firefox';
// A test's skip reason where it needs the DevTools protocol: false in Chromium.
export const DEVTOOLS_ONLY = firefox && 'needs the DevTools protocol';
// Where the tests save their screenshots, Firefox's in a folder of their own.
export const artifacts = (process.env.ORV_ARTIFACTS || new URL('../../artifacts/web', import.meta.url).pathname) + (firefox ? '/firefox/' : '/');

// Each launch is a browser of its own: a new profile folder made for it (and removed when it
// closes), a debugging port the system picks as it starts, its own clipboard (headless), so that
// tests in other processes share nothing with it. Its start and every protocol command are bounded
// too; a command may carry a whole wait (a waiting function's result), so it gets twice the
// deadline and the wait's own failure, which says what was seen, comes first.
export async function launch() {
  const bounds = {timeout: DEADLINE, protocolTimeout: 2 * DEADLINE};
  if (firefox) {
    return puppeteer.launch({browser: 'firefox', executablePath: process.env.ORV_FIREFOX || '/usr/bin/firefox-esr', headless: true, ...bounds,
                             extraPrefsFirefox: {'intl.accept_languages': 'zh-CN', 'dom.events.testing.asyncClipboard': true}});
  }
  return puppeteer.launch({
    executablePath: process.env.ORV_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    ...bounds,
    // Chromium's sandbox cannot start as root; for any other user it stays on.
    args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--disable-gpu', '--font-render-hinting=none', '--lang=zh-CN'],
  });
}

// A new tab on the page, once the window is drawn.
// With phone, a phone's screen: touch, and the page's own viewport width.
export async function open(browser, url, {width = 800, height = 400, scale = 1, phone = false} = {}) {
  const page = await browser.newPage();
  // Loading and reloading the page too.
  page.setDefaultTimeout(DEADLINE);
  await page.setViewport({width, height, deviceScaleFactor: scale, isMobile: phone, hasTouch: phone});
  const errors = [];
  page.on('pageerror', (e) => errors.push(e));
  page.errors = errors;
  await page.goto(url);
  await drawn(page);
  return page;
}

// The window drawn and ready for keys: its first field has the focus, as the program gives it.
export async function drawn(page) {
  // The page's markup draws the window, focused, before the program runs: until the program has
  // taken the keys held for it, the window is not yet its own.
  await until(page, 'the window is drawn by the program, Edit1 focused',
              () => document.querySelector('#Form1 #Edit1') !== null && document.activeElement?.id === 'Edit1' && !('OrvEarlyInput' in window));
}

// Waits until fn, run in the page with args, gives a true value (or a promise of one), and gives
// that; past the deadline, fails saying what was awaited and what the page showed then.
export async function until(page, what, fn, ...args) {
  try {
    return await page.waitForFunction(fn, {timeout: DEADLINE}, ...args);
  } catch (e) {
    if (!(e instanceof TimeoutError)) throw e;
    throw new assert.AssertionError({message: `${what}: not so within ${DEADLINE / 1000} s; the page showed ${await seen(page)}`});
  }
}

// What the page shows, for a failure's message: the window, the open box, the focus.
async function seen(page) {
  try {
    return JSON.stringify(await page.evaluate(() => {
      const $ = (id) => document.getElementById(id);
      const window = $('Edit1') && {Edit1: $('Edit1').value, Edit2: $('Edit2').value, Edit3: $('Edit3').value, Edit4: $('Edit4').value,
                                   ComboBox1: $('ComboBox1').textContent, CheckBox1: $('CheckBox1').checked, ComboBox2: $('ComboBox2').textContent};
      const box = document.querySelector('dialog.orv-box[open]');
      return {window, box: box && box.textContent, focus: document.activeElement && (document.activeElement.id || document.activeElement.tagName)};
    }));
  } catch (e) {
    return `nothing readable (${e.message})`;
  }
}

// Lets every task the page has queued so far run: the page defers one thing, placing the window
// again once a box is gone (a task queued with no delay, see WebPage.js), and a task queued after
// it runs after it. A yield in the page's own order, not a time.
export async function settle(page) {
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
}

// Run in the page: everything a player reads off the window; with colours (a map from CSS colour
// to name), the results' colours too. A list's entry is told by the text it shows. Given expected,
// whether the window shows exactly that instead.
function readWindow(colours, expected) {
  const $ = (id) => document.getElementById(id);
  const entry = (id) => [...$($(id).getAttribute('aria-controls')).children].map((o) => o.textContent).indexOf($(id).textContent);
  const seen = {Edit1: $('Edit1').value, Edit2: $('Edit2').value, Edit3: $('Edit3').value, Edit4: $('Edit4').value,
                mode: entry('ComboBox1'), bonus: $('CheckBox1').checked, factor: entry('ComboBox2')};
  if (colours) {
    seen.colour3 = colours[getComputedStyle($('Edit3')).color] ?? 'other';
    seen.colour4 = colours[getComputedStyle($('Edit4')).color] ?? 'other';
  }
  if (!expected) return seen;
  const keys = Object.keys(seen);
  return keys.length === Object.keys(expected).length && keys.every((k) => seen[k] === expected[k]);
}

export async function shown(page, colours = null) {
  return page.evaluate(readWindow, colours, null);
}

// Waits until the window shows expected (as shown() gives it) and checks it; past the deadline,
// the check fails showing the difference.
export async function waitShown(page, expected, colours, what) {
  try {
    await page.waitForFunction(readWindow, {timeout: DEADLINE}, colours, expected);
  } catch (e) {
    if (!(e instanceof TimeoutError)) throw e;
    assert.deepEqual(await shown(page, colours), expected, `${what}: not shown within ${DEADLINE / 1000} s`);
    throw new assert.AssertionError({message: `${what}: shown only after ${DEADLINE / 1000} s`});
  }
  assert.deepEqual(await shown(page, colours), expected, what);
}

// The open box: its caption, text, whether it shows the stop icon; null when none is open.
export async function openBox(page) {
  return page.evaluate(() => {
    const d = document.querySelector('dialog.orv-box[open]');
    if (!d) return null;
    return {caption: d.querySelector('.orv-box-caption').textContent, text: d.querySelector('.orv-box-text').textContent,
            stop: !!d.querySelector('.orv-box-stop'), focused: document.activeElement && document.activeElement.textContent};
  });
}

// Waits for a box to open (what: the one awaited) and gives it, as openBox() does.
export async function waitBox(page, what = 'a box opens') {
  await until(page, what, () => document.querySelector('dialog.orv-box[open]') !== null);
  return openBox(page);
}

// Answers the open box as a player does, with its button or else with key, and waits until that
// box is gone and the window placed again after it. Another box the handler goes on to show may
// be open by then.
export async function answerBox(page, {key = null} = {}) {
  const box = await page.$('dialog.orv-box[open]');
  assert.ok(box, `a box to answer; the page showed ${await seen(page)}`);
  if (key) await page.keyboard.press(key);
  else await page.click('dialog.orv-box[open] button');
  await until(page, `the box answered with ${key || 'its button'} is gone`, (b) => !b.isConnected, box);
  await box.dispose();
  await settle(page);
}

// Keys pressed together: press(page, 'Control', 'KeyV') holds the first ones down while the last
// is pressed.
export async function chord(page, ...keys) {
  const last = keys.pop();
  for (const k of keys) await page.keyboard.down(k);
  await page.keyboard.press(last);
  for (const k of keys.reverse()) await page.keyboard.up(k);
}

// A tap on the middle of an element, as a finger gives it.
export async function tap(page, selector) {
  const box = await (await page.$(selector)).boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

// Replaces a level field's text by typing it, key by key, over the selected old text.
export async function typeLevel(page, id, text) {
  await page.focus('#' + id);
  await page.keyboard.press('Home');
  await chord(page, 'Shift', 'End');
  for (const c of text) await page.keyboard.press(c);
}

// Whether a drop-down list is open: its entries shown.
export async function listOpen(page, id) {
  return page.$eval('#' + id, (list) => list.getAttribute('aria-expanded') === 'true' &&
                    !document.getElementById(list.getAttribute('aria-controls')).hidden);
}

// Picks entry index of a drop-down list as a player does, with the keyboard (the list opened, the
// entry reached from the top, Enter) or with the mouse (a click on the list, then on the entry).
export async function pick(page, id, index, {mouse = false} = {}) {
  if (mouse) {
    await page.click('#' + id);
    assert.ok(await listOpen(page, id), `${id} opens on a click`);
    await page.click(`#${id}-list > :nth-child(${index + 1})`);
  } else {
    await page.focus('#' + id);
    await chord(page, 'Alt', 'ArrowDown');
    assert.ok(await listOpen(page, id), `${id} opens on Alt+Down`);
    await page.keyboard.press('Home');
    for (let i = 0; i < index; ++i) await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
  }
  assert.ok(!(await listOpen(page, id)), `${id} closes on the pick`);
  assert.equal(await page.$eval('#' + id, (list) => list.textContent), await page.$eval(`#${id}-list > :nth-child(${index + 1})`, (o) => o.textContent));
}

// The RGBA pixels of an element's inner part (its border left out) as the page shows it. Taken
// within the viewport as it is: a picture beyond it resizes the page for a moment, which closes an
// open list.
export async function pixels(page, selector, inset = 3) {
  const box = await page.$eval(selector, (e) => { const r = e.getBoundingClientRect(); return {x: r.x, y: r.y, width: r.width, height: r.height}; });
  const clip = {x: box.x + inset, y: box.y + inset, width: box.width - 2 * inset, height: box.height - 2 * inset};
  const png = await page.screenshot({clip, encoding: 'base64', captureBeyondViewport: false});
  const decoder = await page.browser().newPage();
  try {
    return await decoder.evaluate(async (b64) => {
      const image = await createImageBitmap(await (await fetch('data:image/png;base64,' + b64)).blob());
      const canvas = new OffscreenCanvas(image.width, image.height);
      const g = canvas.getContext('2d');
      g.drawImage(image, 0, 0);
      return {width: image.width, height: image.height, data: Array.from(g.getImageData(0, 0, image.width, image.height).data)};
    }, png);
  } finally {
    await decoder.close();
  }
}

// The colour of the text in an element: of its pixels, the one furthest from the background
// (the most common pixel).
export function inkColour({data}) {
  const count = new Map();
  for (let i = 0; i < data.length; i += 4) {
    const key = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
    count.set(key, (count.get(key) || 0) + 1);
  }
  const background = [...count.entries()].sort((a, b) => b[1] - a[1])[0][0];
  const bg = [background >> 16, (background >> 8) & 255, background & 255];
  let best = null, bestDistance = -1;
  for (let i = 0; i < data.length; i += 4) {
    const d = Math.abs(data[i] - bg[0]) + Math.abs(data[i + 1] - bg[1]) + Math.abs(data[i + 2] - bg[2]);
    if (d > bestDistance) { bestDistance = d; best = [data[i], data[i + 1], data[i + 2]]; }
  }
  return best;
}

const NAMED = {default: [0, 0, 0], blue: [0, 0, 255], green: [0, 128, 0], red: [255, 0, 0]};

// The named colour (the default window text, blue, green or red) the text of a field is drawn in,
// from the page's pixels; fails when the ink is none of them.
export async function colourOf(page, id) {
  const ink = inkColour(await pixels(page, '#' + id));
  const distance = (c) => Math.abs(c[0] - ink[0]) + Math.abs(c[1] - ink[1]) + Math.abs(c[2] - ink[2]);
  const [name, rgb] = Object.entries(NAMED).sort((a, b) => distance(a[1]) - distance(b[1]))[0];
  if (distance(rgb) >= 90) throw new Error(`${id}: ink ${ink} is no named colour (nearest ${name})`);
  return name;
}
