// The page's benchmark: page load to the window drawn and a key to its result drawn, the
// calculator beside its floor page (the same elements, a script that echoes the field into the
// result) in alternating runs of the same browser, each load in a fresh private context (nothing
// cached, no service worker); a repeat visit through the service worker with the server answering
// nothing beside one with the network off; and the bytes a first visit transfers, gzip-compressed.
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
const pairs = option('--pairs', 15), keys = option('--keys', 40);

// In every page: the time the window's result field is first in the document and then drawn (the
// frame after it is done), and for each key the time from its keydown to the frame that shows the
// result changed.
const PROBE = `
window.__bench = {keys: []};
const afterPaint = (done) => requestAnimationFrame(() => { const c = new MessageChannel(); c.port1.onmessage = () => done(performance.now()); c.port2.postMessage(0); });
new MutationObserver((_, observer) => {
  if (!document.getElementById('Edit3')) return;
  observer.disconnect();
  afterPaint((t) => { __bench.drawn = t; });
}).observe(document, {childList: true, subtree: true});
document.addEventListener('keydown', (e) => {
  if (e.key === 'End') return;
  const start = performance.now(), field = document.getElementById('Edit3'), before = field.value;
  const wait = () => afterPaint((t) => { if (field.value !== before) __bench.keys.push(t - start); else wait(); });
  wait();
}, true);`;

// A tab on url in a context of its own (nothing cached), the probe in every page it loads, once
// the window is drawn; the tab and its time to the window drawn.
async function visit(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({width: 640, height: 300});
  await page.evaluateOnNewDocument(PROBE);
  await page.goto(url);
  return {context, page, load: await drawn(page)};
}
const drawn = async (page) => {
  await page.waitForFunction(() => window.__bench.drawn !== undefined && document.activeElement?.id === 'Edit1');
  return page.evaluate(() => window.__bench.drawn);
};

async function measure(browser, url) {
  const {context, page, load} = await visit(browser, url);
  await page.keyboard.press('End');
  for (let i = 0; i < keys; ++i) {
    await page.keyboard.press(i % 2 ? 'Backspace' : '5');
    await page.waitForFunction((n) => window.__bench.keys.length >= n, {}, i + 1);
  }
  const keyTimes = await page.evaluate(() => window.__bench.keys);
  await context.close();
  return {load, keyTimes};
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
const runs = {calc: {load: [], keys: []}, floor: {load: [], keys: []}};
try {
  await measure(browser, calculator.url);  // warm-up: the browser's own start
  for (let i = 0; i < pairs; ++i) {
    for (const [name, url] of [['calc', calculator.url], ['floor', floorPage.url]]) {
      const r = await measure(browser, url);
      runs[name].load.push(r.load);
      runs[name].keys.push(...r.keyTimes);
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
row(`page load to window drawn (median of ${pairs})`, median(runs.calc.load), median(runs.floor.load), '< 1.5 x floor');
row(`key to result drawn (median of ${runs.calc.keys.length})`, median(runs.calc.keys), median(runs.floor.keys), '< 1.2 x floor');
row(`repeat visit to window drawn, server answering nothing (median of ${pairs})`, median(hanging), median(offline), '≤ 1.2 x offline');
const first = ['index.html', 'orvanthe-calc.js', 'orvanthe-calc.wasm'];
const all = (await readdir(site)).filter((f) => !f.startsWith('.'));
const kib = (v) => `${(v / 1024).toFixed(1)} KiB`;
row('page transferred, gzip -9 (html, js, wasm)', await gzipped(site, first), await gzipped(floor, ['index.html']), '< 300 KiB', kib);
row(`whole site kept offline, gzip -9 (${all.length} files)`, await gzipped(site, all), await gzipped(floor, ['index.html']), '< 300 KiB', kib);
