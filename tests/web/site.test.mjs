// The page as a site: installable from its manifest, working offline after its first visit, and
// how it looks at the browser's zoom of 100 % and 150 % (screenshots in artifacts/web/; from
// Firefox, with ORV_BROWSER=firefox, in artifacts/web/firefox/).
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdir} from 'node:fs/promises';
import {answerBox, artifacts, DEVTOOLS_ONLY, drawn, firefox, launch, open, serve, shown, site, until, waitBox} from './Page.mjs';

let browser;
before(async () => {
  browser = await launch();
  await mkdir(artifacts, {recursive: true});
});
after(async () => { await browser?.close(); });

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
