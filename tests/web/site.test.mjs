// The page as a site: installable from its manifest, working offline after its first visit, and
// how it looks at the browser's zoom of 100 % and 150 % (screenshots in artifacts/web/; from
// Firefox, with ORV_BROWSER=firefox, in artifacts/web/firefox/).
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {execFile} from 'node:child_process';
import {appendFile, copyFile, cp, mkdir, mkdtemp, readFile, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {promisify} from 'node:util';
import {answerBox, artifacts, DEADLINE, DEVTOOLS_ONLY, drawn, firefox, launch, open, serve, shown, site, until, waitBox} from './Page.mjs';

const PACK = new URL('../../app/web/PackSite.py', import.meta.url).pathname;
const WORKER = new URL('../../app/web/sw.js', import.meta.url).pathname;

// A custom section of a WebAssembly module: a name and bytes that change nothing it does.
function customSection(name, payload) {
  const body = Buffer.concat([Buffer.from([Buffer.byteLength(name)]), Buffer.from(name), Buffer.from(payload)]);
  return Buffer.concat([Buffer.from([0, body.length]), body]);
}

// A copy of the built site as a version of its own: its script and its module each carry the
// version's name (the module in its "orv-version" section), and its service worker is made for
// these files as the build makes it. With moduleOf, the module is that folder's instead, the worker
// still this version's: a site caught between two versions on its server.
const folders = [];
async function version(name, {moduleOf = null} = {}) {
  const folder = await mkdtemp(join(tmpdir(), `orv-site-${name}-`));
  folders.push(folder);
  await cp(site, folder, {recursive: true});
  await appendFile(join(folder, 'orvanthe-calc.js'), `\nself.orvVersion = '${name}';\n`);
  await appendFile(join(folder, 'orvanthe-calc.wasm'), customSection('orv-version', name));
  await promisify(execFile)('python3', [PACK, 'worker', folder, WORKER, join(folder, 'sw.js')]);
  if (moduleOf) await copyFile(join(moduleOf, 'orvanthe-calc.wasm'), join(folder, 'orvanthe-calc.wasm'));
  return folder;
}
const storeOf = async (folder) => (await readFile(join(folder, 'sw.js'), 'utf8')).match(/const STORE = '([^']+)'/)[1];

// Run in the page before its own scripts: notes the version of each module it starts.
function noteModules() {
  const note = (result) => {
    if (result.module) self.orvModuleVersion = new TextDecoder().decode(WebAssembly.Module.customSections(result.module, 'orv-version')[0]);
    return result;
  };
  for (const name of ['instantiate', 'instantiateStreaming']) {
    const original = WebAssembly[name];
    WebAssembly[name] = (...args) => original.apply(WebAssembly, args).then(note);
  }
}
// The version of the script and of the module the page runs.
const running = (page) => page.evaluate(() => ({script: self.orvVersion, module: self.orvModuleVersion}));

// A new tab in context, noting the page's errors and the versions it runs, not yet on any page.
async function tab(context) {
  const page = await context.newPage();
  page.setDefaultTimeout(DEADLINE);
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(e));
  await page.evaluateOnNewDocument(noteModules);
  return page;
}
const keptByWorker = (page) => until(page, 'the service worker keeps the page', () => navigator.serviceWorker.controller !== null);
// A tab on the site in a context of its own (nothing stored yet), once its service worker keeps it.
async function visit(context, url) {
  const page = await tab(context);
  await page.goto(url);
  await drawn(page);
  await keptByWorker(page);
  return page;
}
// The page answers keys as the calculator does, and has thrown nothing.
async function answers(page) {
  await page.keyboard.press('End');
  await page.keyboard.press('5');
  assert.equal((await shown(page)).Edit3, '100921329');
  assert.deepEqual(page.errors, []);
}

let browser;
before(async () => {
  browser = await launch();
  await mkdir(artifacts, {recursive: true});
});
after(async () => {
  await browser?.close();
  for (const folder of folders) await rm(folder, {recursive: true, force: true});
});

describe('the site', () => {
  test('the manifest makes the page installable, with its icons', {skip: DEVTOOLS_ONLY}, async () => {
    const {server, url} = await serve(site);
    // Not in a private context: a browser installs nothing from there.
    const page = await open(browser, url);
    try {
      const cdp = await page.createCDPSession();
      await until(page, 'the service worker is active', async () => { await navigator.serviceWorker.ready; return true; });
      const manifest = await cdp.send('Page.getAppManifest');
      assert.deepEqual(manifest.errors, []);
      const data = JSON.parse(manifest.data);
      assert.equal(data.name, 'Orvanthe经验计算器(110级版)');
      assert.equal(data.display, 'standalone');
      const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, []);
      const icons = await page.evaluate(async (sources) => Promise.all(sources.map(async (src) => {
        const image = await createImageBitmap(await (await fetch(src)).blob());
        return [src, image.width, image.height];
      })), ['icon-32.png', ...data.icons.map((i) => i.src)]);
      assert.deepEqual(icons, [['icon-32.png', 32, 32], ['icon-192.png', 192, 192], ['icon-512.png', 512, 512]]);
      assert.equal(await page.$eval('link[rel=icon]', (l) => l.getAttribute('href')), 'icon-32.png');
    } finally {
      await page.close();
      server.closeAllConnections();
      server.close();
    }
  });

  test('after its first visit the page works with the server gone', async () => {
    const {server, url, gone} = await serve(site);
    const context = await browser.createBrowserContext();
    try {
      const page = await open(context, url);
      await until(page, 'the service worker is active', async () => { await navigator.serviceWorker.ready; return true; });
      gone();
      const response = await page.reload();
      // WebDriver BiDi does not tell where a response came from; with the server answering nothing, it
      // came from the worker.
      if (!firefox) assert.ok(response.fromServiceWorker(), 'the page came from the service worker');
      await drawn(page);
      await page.keyboard.press('End');
      await page.keyboard.press('5');
      assert.equal((await shown(page)).Edit3, '100921329');
      await page.keyboard.press('KeyA');
      assert.equal((await waitBox(page)).text, '只能输入数字');
      await answerBox(page);
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
      server.close();
    }
  });

  test('an update is stored whole in the background and taken at the next load, never one version with another', async () => {
    const a = await version('A'), b = await version('B');
    const {server, url, use} = await serve(a);
    const context = await browser.createBrowserContext();
    try {
      const page = await visit(context, url);
      assert.deepEqual(await running(page), {script: 'A', module: 'A'});
      use(b);
      // This load is the stored version's, while the new one is stored behind it.
      await page.reload();
      await drawn(page);
      const meanwhile = await running(page);
      assert.equal(meanwhile.script, meanwhile.module, 'the script and the module of one version');
      await until(page, 'the new version has taken over, its store alone kept', async (store) => {
        const stores = await caches.keys();
        return stores.length === 1 && stores[0] === store;
      }, await storeOf(b));
      const response = await page.reload();
      await drawn(page);
      assert.deepEqual(await running(page), {script: 'B', module: 'B'});
      if (!firefox) assert.ok(response.fromServiceWorker(), 'the new version came from the service worker');
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
      server.close();
    }
  });

  test('a site caught between two versions on its server is not stored: the page stays whole', async () => {
    const a = await version('A'), mixed = await version('B', {moduleOf: a});
    const {server, url, use} = await serve(a);
    const context = await browser.createBrowserContext();
    try {
      const page = await visit(context, url);
      use(mixed);
      const outcome = await page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        const installed = new Promise((resolve) => registration.addEventListener('updatefound', () => {
          const worker = registration.installing;
          worker.addEventListener('statechange', () => { if (worker.state !== 'installing') resolve(worker.state); });
        }));
        await registration.update().catch(() => {});
        return installed;
      });
      assert.equal(outcome, 'redundant', 'the new worker gave up its install');
      assert.deepEqual(await page.evaluate(() => caches.keys()), [await storeOf(a)]);
      await page.reload();
      await drawn(page);
      assert.deepEqual(await running(page), {script: 'A', module: 'A'});
    } finally {
      await context.close();
      server.close();
    }
  });

  test('a repeat visit is drawn from the store while the server takes every request and answers none', async () => {
    const {server, url, hang} = await serve(site);
    const context = await browser.createBrowserContext();
    try {
      const page = await visit(context, url);
      hang();
      await page.reload();
      await drawn(page);
      await answers(page);
    } finally {
      await context.close();
      server.closeAllConnections();
      server.close();
    }
  });

  test('the module\'s script and its .wasm are fetched side by side, from the network and from the store', async () => {
    const {server, url, hold} = await serve(site);
    const context = await browser.createBrowserContext();
    try {
      // With the module's script held back by the server, its .wasm is fetched all the same.
      const release = hold('/orvanthe-calc.js');
      const page = await tab(context);
      // What asked for the page's .wasm: 'link' for the page's preload, 'fetch' for the module's
      // own request, which only its script makes; and when the window's first frame began (this
      // callback, asked for before the page's own, runs first in it).
      await page.evaluateOnNewDocument(() => {
        self.wasmFetchedBy = () => performance.getEntriesByType('resource')
          .filter((e) => new URL(e.name).pathname === '/orvanthe-calc.wasm').map((e) => e.initiatorType);
        requestAnimationFrame(() => { self.firstFrame = performance.now(); });
      });
      await page.goto(url);
      await until(page, 'the .wasm fetched before its script has come', () => wasmFetchedBy().includes('link'));
      release();
      await drawn(page);
      const [frame, asked] = await page.evaluate(() => [self.firstFrame, performance.getEntriesByType('resource')
        .filter((e) => /^\/orvanthe-calc\.(js|wasm)$/.test(new URL(e.name).pathname)).map((e) => e.startTime)]);
      assert.equal(asked.length, 2, 'the script and the .wasm each fetched once');
      assert.ok(asked.every((t) => t >= frame), `the module fetched once the window's first frame was drawn (${frame} ms): at ${asked}`);
      await keptByWorker(page);
      await page.reload();
      await drawn(page);
      assert.deepEqual(await page.evaluate(() => wasmFetchedBy()), ['link'], 'from the store, the .wasm fetched beside its script');
      await answers(page);
    } finally {
      await context.close();
      server.closeAllConnections();
      server.close();
    }
  });

  for (const zoom of [100, 150]) {
    test(`screenshots at ${zoom} %`, async () => {
      const {server, url} = await serve(site);
      try {
        const page = await open(browser, url, {width: 640, height: 300, scale: zoom / 100});
        const window = await page.$('#Form1');
        await window.screenshot({path: `${artifacts}window-${zoom}.png`});
        await page.keyboard.press('End');
        await page.keyboard.press('5');
        await page.click('#CheckBox1');
        await window.screenshot({path: `${artifacts}window-results-${zoom}.png`});
        await page.focus('#Edit1');
        await page.keyboard.press('KeyQ');
        await waitBox(page);
        await page.screenshot({path: `${artifacts}digits-only-box-${zoom}.png`});
        await answerBox(page);
        await page.focus('#Edit2');
        await page.keyboard.press('End');
        for (let i = 0; i < 3; ++i) await page.keyboard.press('Backspace');
        await waitBox(page);
        await page.screenshot({path: `${artifacts}error-box-${zoom}.png`});
        await answerBox(page);
        await page.click('#ComboBox2');
        await page.hover('#ComboBox2-list > :nth-child(3)');
        await page.screenshot({path: `${artifacts}list-open-${zoom}.png`});
        await page.keyboard.press('Escape');
        const size = await page.$eval('#Form1', (w) => [w.offsetWidth, w.offsetHeight]);
        assert.deepEqual(size, [530, 164], 'the window keeps its size in CSS pixels');
        await page.close();
      } finally {
        server.close();
      }
    });
  }
});
