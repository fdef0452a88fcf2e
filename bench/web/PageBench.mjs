// The page's benchmark: page load to the window drawn, page load to the first key answered (a "5"
// typed as soon as the window has its caret, and its result drawn) and a key to its result drawn,
// the calculator beside its floor page (the same elements, a script that echoes the field into the
// result) in alternating runs of the same browser: each from a cold load in a fresh private
// context (nothing cached, no service worker) and from a repeat visit in that context (through the
// calculator's service worker, the floor's from the browser's cache), with the browser's CPU as it
// is and slowed four times (the DevTools protocol's CPU throttling, as a modest phone); a repeat
// visit through the service worker with the server answering nothing beside one with the network
// off; and the bytes a first visit transfers, gzip-compressed.
// Prints the benchmark table's rows, tab-separated: program, figure, calculator, floor, ratio,
// target.
// Usage: node PageBench.mjs SITE FLOOR [--pairs N] [--keys N]
import {readFile, readdir} from 'node:fs/promises';
import {join} from 'node:path';
import {gzipSync} from 'node:zlib';
import {launch, serve} from '../../tests/web/Page.mjs';

const [site, floor] = process.argv.slice(2, 4);
const option = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i > 0 ? Number(process.argv[i + 1]) : fallback;
};
const pairs = option('--pairs', 30), keys = option('--keys', 20);

// In every page: the time the window's result field is first in the document and then drawn (the
// frame after it is done: noted by the first task that runs after that frame's paint, which the
// page's own tasks queued before it do not delay), the time the first key's result is drawn, and
// for each later key the time from its keydown to the frame that shows the result changed. Times
// from the start of the load.
const PROBE = `
window.__bench = {keys: []};
const afterPaint = (done) => requestAnimationFrame(() => {
  const note = () => done(performance.now());
  if (window.scheduler?.postTask) scheduler.postTask(note, {priority: 'user-blocking'});
  else { const c = new MessageChannel(); c.port1.onmessage = note; c.port2.postMessage(0); }
});
new MutationObserver((_, observer) => {
  if (!document.getElementById('Edit3')) return;
  observer.disconnect();
  afterPaint((t) => { __bench.drawn = t; });
}).observe(document, {childList: true, subtree: true});
document.addEventListener('keydown', (e) => {
  // Only the keys pressed: not the ones the calculator offers itself, held from before it ran.
  if (e.key === 'End' || !e.isTrusted) return;
  const start = performance.now(), field = document.getElementById('Edit3'), before = field.value;
  const first = __bench.answered === undefined && !__bench.answering;
  __bench.answering = true;
  const wait = () => afterPaint((t) => {
    if (field.value === before) wait();
    else if (first) __bench.answered = t;
    else __bench.keys.push(t - start);
  });
  wait();
}, true);`;

// A tab on url in a context of its own (nothing cached), the probe in every page it loads, the CPU
// slowed rate times, once the window is drawn; the tab and its time to the window drawn.
async function visit(browser, url, rate = 1) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({width: 640, height: 300});
  if (rate !== 1) await page.emulateCPUThrottling(rate);
  await page.evaluateOnNewDocument(PROBE);
  await page.goto(url);
  return {context, page, load: await drawn(page)};
}
const drawn = async (page) => {
  await page.waitForFunction(() => window.__bench.drawn !== undefined && document.activeElement?.id === 'Edit1');
  return page.evaluate(() => window.__bench.drawn);
};
// The first key, typed once the window is drawn with its caret: the time its result is drawn, and
// the field as it was before.
const firstKey = async (page) => {
  await page.keyboard.press('5');
  await page.waitForFunction(() => window.__bench.answered !== undefined);
  const answered = await page.evaluate(() => window.__bench.answered);
  await page.keyboard.press('Backspace');
  await page.waitForFunction(() => window.__bench.keys.length === 1);
  await page.evaluate(() => { window.__bench.keys = []; });
  return answered;
};

// A cold load and a repeat visit of url with the CPU slowed rate times: each one's times to the
// window drawn and to the first key answered, and (with keys) the times of that many keys.
async function measure(browser, url, {rate = 1, keys: n = 0, worker = false} = {}) {
  const {context, page, load} = await visit(browser, url, rate);
  const cold = {load, answered: await firstKey(page)};
  await page.keyboard.press('End');
  for (let i = 0; i < n; ++i) {
    await page.keyboard.press(i % 2 ? 'Backspace' : '5');
    await page.waitForFunction((k) => window.__bench.keys.length >= k, {}, i + 1);
  }
  const keyTimes = await page.evaluate(() => window.__bench.keys);
  if (worker) await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await page.reload();
  const repeat = {load: await drawn(page)};
  repeat.answered = await firstKey(page);
  await context.close();
  return {cold, repeat, keyTimes};
}

// Repeat visits through the service worker: each reload's time to the window drawn with the
// server taking every request and answering none (a connection that hangs), beside the same with
// the network off, in two contexts of their own, in alternating runs.
async function repeatVisits(browser, url, server, n) {
  const tabs = [];
  for (const name of ['hanging', 'offline']) {
    const {context, page} = await visit(browser, url);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    tabs.push({name, context, page, load: []});
  }
  server.hang();
  await tabs[1].page.setOfflineMode(true);
  for (let i = 0; i < n; ++i) {
    for (const tab of tabs) {
      await tab.page.reload();
      tab.load.push(await drawn(tab.page));
    }
  }
  for (const tab of tabs) await tab.context.close();
  return tabs.map((t) => t.load);
}

const median = (v) => { const s = [...v].sort((a, b) => a - b); return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2; };

async function gzipped(folder, files) {
  let total = 0;
  for (const f of files) total += gzipSync(await readFile(join(folder, f)), {level: 9}).length;
  return total;
}

const calculator = await serve(site, {gzip: true}), floorPage = await serve(floor, {gzip: true});
const browser = await launch();
const RATES = [1, 4];
const runs = {};
for (const name of ['calc', 'floor']) {
  runs[name] = {keys: []};
  for (const rate of RATES) runs[name][rate] = {cold: {load: [], answered: []}, repeat: {load: [], answered: []}};
}
try {
  await measure(browser, calculator.url);  // warm-up: the browser's own start
  for (let i = 0; i < pairs; ++i) {
    for (const rate of RATES) {
      for (const [name, url] of [['calc', calculator.url], ['floor', floorPage.url]]) {
        const r = await measure(browser, url, {rate, keys: rate === 1 ? keys : 0, worker: name === 'calc'});
        for (const load of ['cold', 'repeat']) {
          for (const figure of ['load', 'answered']) runs[name][rate][load][figure].push(r[load][figure]);
        }
        runs[name].keys.push(...r.keyTimes);
      }
    }
  }
} finally {
  floorPage.server.close();
}
const repeat = await serve(site, {gzip: true});
let hanging, offline;
try {
  [hanging, offline] = await repeatVisits(browser, repeat.url, repeat, pairs);
} finally {
  await browser.close();
  calculator.server.close();
  repeat.server.closeAllConnections();
  repeat.server.close();
}

const ms = (v) => `${v.toFixed(1)} ms`;
const row = (figure, calc, floorValue, target, unit = ms) =>
  console.log(['Web (Chromium)', figure, unit(calc), unit(floorValue), (calc / floorValue).toFixed(2), target].join('\t'));
const figures = (rate, load, figure) => [median(runs.calc[rate][load][figure]), median(runs.floor[rate][load][figure])];
row(`page load to window drawn (median of ${pairs})`, ...figures(1, 'cold', 'load'), '≤ 1.2 x floor');
row(`key to result drawn (median of ${runs.calc.keys.length})`, median(runs.calc.keys), median(runs.floor.keys), '< 1.2 x floor');
for (const rate of RATES) {
  const cpu = rate === 1 ? '' : `, CPU slowed ${rate} x`;
  for (const [load, what] of [['cold', 'page load'], ['repeat', 'repeat visit (service worker)']]) {
    if (!(rate === 1 && load === 'cold')) row(`${what} to window drawn${cpu} (median of ${pairs})`, ...figures(rate, load, 'load'), '≤ 1.2 x floor');
    row(`${what} to first key answered${cpu} (median of ${pairs})`, ...figures(rate, load, 'answered'), '≤ 1.5 x floor');
  }
}
row(`repeat visit to window drawn, server answering nothing (median of ${pairs})`, median(hanging), median(offline), '≤ 1.2 x offline');
const first = ['index.html', 'orvanthe-calc.js', 'orvanthe-calc.wasm'];
const all = (await readdir(site)).filter((f) => !f.startsWith('.'));
const kib = (v) => `${(v / 1024).toFixed(1)} KiB`;
row('page transferred, gzip -9 (html, js, wasm)', await gzipped(site, first), await gzipped(floor, ['index.html']), '< 300 KiB', kib);
row(`whole site kept offline, gzip -9 (${all.length} files)`, await gzipped(site, all), await gzipped(floor, ['index.html']), '< 300 KiB', kib);
