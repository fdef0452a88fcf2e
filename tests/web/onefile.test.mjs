// The page as one file, as a player keeps it: opened straight from disk (a file: address), with no
// server and the network off, it works as the served page does; screenshots of it at the
// browser's zoom of 100 % and 150 % in artifacts/web/ (Firefox's in artifacts/web/firefox/).
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdir} from 'node:fs/promises';
import {pathToFileURL} from 'node:url';
import {answerBox, artifacts, drawn, launch, pick, shown, waitBox} from './Page.mjs';

const oneFile = process.env.ORV_WEB_ONE_FILE || new URL('../../build/web/app/web/orvanthe-calc.html', import.meta.url).pathname;
const TITLE = 'Orvanthe经验计算器(110级版)';

let browser;
before(async () => {
  browser = await launch();
  await mkdir(artifacts, {recursive: true});
});
after(async () => { await browser?.close(); });

// The file opened in a new tab whose every request for anything but the disk or the page's own
// data fails, as with no network; the tab, with the addresses it asked for and its errors.
async function openFile({scale = 1} = {}) {
  const page = await browser.newPage();
  await page.setViewport({width: 640, height: 300, deviceScaleFactor: scale});
  page.requests = [];
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(e));
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    page.requests.push(request.url());
    if (/^(file|data|blob):/.test(request.url())) request.continue();
    else request.abort();
  });
  await page.goto(pathToFileURL(oneFile).href);
  await drawn(page);
  return page;
}

describe('the page as one file, from disk', () => {
  test('works as the served page with no server and no network', async () => {
    let page = await openFile();
    assert.equal(await page.title(), TITLE);
    // The "5" after the "0".
    await page.keyboard.press('End');
    await page.keyboard.press('5');
    assert.deepEqual(await shown(page), {Edit1: '05', Edit2: '110', Edit3: '100921329', Edit4: '0', mode: 0, bonus: false, factor: 0});
    // A letter: the digits-only box, and the text as it was.
    await page.keyboard.press('KeyA');
    assert.equal((await waitBox(page)).text, '只能输入数字');
    await answerBox(page);
    assert.equal((await shown(page)).Edit1, '05');
    // The target level emptied: the error box.
    await page.focus('#Edit2');
    await page.keyboard.press('End');
    for (let i = 0; i < 3; ++i) await page.keyboard.press('Backspace');
    assert.deepEqual(await waitBox(page), {caption: TITLE, text: "'' is not a valid integer value.", stop: true, focused: 'OK'});
    await answerBox(page);
    const first = page.requests;
    await page.close();

    // The multiplier, in a page opened anew.
    page = await openFile();
    await page.click('#CheckBox1');
    await pick(page, 'ComboBox2', 6);
    assert.deepEqual(await shown(page), {Edit1: '0', Edit2: '110', Edit3: '1059684360', Edit4: '0', mode: 0, bonus: true, factor: 6});

    // Its icon is inside it; it asks for no service worker and links no manifest.
    const icon = await page.evaluate(async () => {
      const link = document.querySelector('link[rel=icon]');
      const image = await createImageBitmap(await (await fetch(link.href)).blob());
      return [link.href.slice(0, 22), image.width, image.height];
    });
    assert.deepEqual(icon, ['data:image/png;base64,', 32, 32]);
    assert.deepEqual(await page.evaluate(() => [document.querySelectorAll('link[rel=manifest], link[rel=preload]').length,
                                                 navigator.serviceWorker?.controller ?? null]), [0, null]);
    // (Firefox tells of no request for a file: address; Chromium of the page's own.)
    const asked = [...first, ...page.requests].filter((u) => !u.startsWith('data:') && u !== pathToFileURL(oneFile).href);
    assert.deepEqual(asked, [], 'it asked for nothing but itself');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  for (const zoom of [100, 150]) {
    test(`screenshots at ${zoom} %`, async () => {
      const page = await openFile({scale: zoom / 100});
      await page.keyboard.press('End');
      await page.keyboard.press('5');
      await page.click('#CheckBox1');
      await page.screenshot({path: `${artifacts}one-file-${zoom}.png`});
      assert.deepEqual(await page.$eval('#Form1', (w) => [w.offsetWidth, w.offsetHeight]), [530, 164]);
      await page.close();
    });
  }
});
