// The window before its module runs: the page's markup holds it, drawn at once, and the program
// takes it over. That markup is what the peers make of the window themselves, it stands where the
// window stays, and it takes no key before the program can filter it. With ORV_BROWSER=firefox the
// same in Firefox.
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {cp, mkdtemp, readFile, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {DEADLINE, drawn, launch, openBox, serve, shown, site, until} from './Page.mjs';

const SCRIPT = '/orvanthe-calc.js';

// Run in the page: every element of the body as the player and assistive technology meet it, in
// document order: its tag, attributes, inline style declarations, a field's value and check (with
// caret, also where its caret stands), and its own text; the page's scripts left out.
function elements(caret) {
  const style = (e) => [...e.style].map((name) => `${name}: ${e.style.getPropertyValue(name)}`).sort();
  const dump = (e) => ({
    tag: e.localName,
    attributes: [...e.attributes].filter((a) => !['style', 'value', 'checked'].includes(a.name)).map((a) => `${a.name}=${a.value}`).sort(),
    style: style(e),
    value: e.localName === 'input' ? [e.value, e.checked, caret ? [e.selectionStart, e.selectionEnd] : null] : null,
    text: [...e.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE).map((n) => n.textContent).join(''),
    children: [...e.children].map(dump),
  });
  return [...document.body.children].filter((e) => !['script', 'noscript'].includes(e.localName)).map(dump);
}
const corner = (page) => page.$eval('#Form1', (w) => [w.offsetLeft, w.offsetTop, w.offsetWidth, w.offsetHeight]);

let browser, folder;
before(async () => {
  browser = await launch();
  // The same site with no window in its markup: the page whose program makes every element.
  folder = await mkdtemp(join(tmpdir(), 'orv-site-unmarked-'));
  await cp(site, folder, {recursive: true});
  const page = await readFile(join(site, 'index.html'), 'utf8');
  const unmarked = page.replace(/<body>\n(?:.*\n)*?(?=<noscript>)/, '<body>\n');
  assert.notEqual(unmarked, page, 'index.html holds the window');
  await writeFile(join(folder, 'index.html'), unmarked);
});
after(async () => {
  await browser?.close();
  if (folder) await rm(folder, {recursive: true, force: true});
});

// A tab on the site in a context of its own, with the module's script held back by the server
// until release() is called; once the page's markup is there.
async function held(root = site) {
  const running = await serve(root);
  const release = running.hold(SCRIPT);
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.setDefaultTimeout(DEADLINE);
  await page.setViewport({width: 641, height: 301});
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(e));
  await page.goto(running.url, {waitUntil: 'domcontentloaded'});
  const done = async () => {
    await context.close();
    running.server.closeAllConnections();
    running.server.close();
  };
  return {page, release, done};
}

describe('the window before its module', () => {
  test('the markup is the window the peers make, where it stays, and the peers take it over', async () => {
    const marked = await held();
    const unmarked = await held(folder);
    try {
      const before = await marked.page.evaluate(elements);
      const place = await corner(marked.page);
      assert.equal(await unmarked.page.$('#Form1'), null, 'the page without markup has no window before its module');
      marked.release();
      unmarked.release();
      await drawn(marked.page);
      await drawn(unmarked.page);
      assert.deepEqual(await marked.page.evaluate(elements, true), await unmarked.page.evaluate(elements, true),
                       'taken over: the same elements as the peers make, each caret where they put it');
      const made = await unmarked.page.evaluate(elements);
      // Before the program runs, the same but for the window's taking no input yet.
      const window = made.find((e) => e.tag === 'main');
      window.attributes = [...window.attributes, 'inert='].sort();
      assert.deepEqual(before, made, 'the markup: the same elements as the peers make');
      assert.deepEqual(place, [55, 68, 530, 164], 'the window in the middle of the viewport before its module');
      assert.deepEqual(await corner(marked.page), place, 'the window where the markup drew it');
      assert.equal(await marked.page.$$eval('#Edit1', (e) => e.length), 1, 'one window');
      assert.deepEqual(marked.page.errors, []);
    } finally {
      await marked.done();
      await unmarked.done();
    }
  });

  test('keys before the module are refused, and the window takes them once it runs', async () => {
    const {page, release, done} = await held();
    try {
      await page.click('#Edit1');
      await page.keyboard.press('5');
      await page.keyboard.press('KeyA');
      assert.deepEqual(await page.evaluate(() => [document.getElementById('Edit1').value, document.activeElement?.id]), ['0', ''],
                       'the field takes no key and no focus before the module runs');
      release();
      await drawn(page);
      assert.equal(await openBox(page), null, 'no box for a key the window never took');
      assert.deepEqual(await shown(page), {Edit1: '0', Edit2: '110', Edit3: '0', Edit4: '0', mode: 0, bonus: false, factor: 0});
      await page.keyboard.press('End');
      await page.keyboard.press('5');
      await until(page, 'the result of "5"', () => document.getElementById('Edit3').value === '100921329');
      assert.deepEqual(page.errors, []);
    } finally {
      await done();
    }
  });
});
