// The window before its module runs: the page's markup holds it, drawn at once, and the program
// takes it over. That markup is what the peers make of the window themselves, it stands where the
// window stays, and the keys it is given before the program can filter them are held for the
// program. The program's start, run by the build and kept, leaves the page as the program's own
// start does. With ORV_BROWSER=firefox the same in Firefox.
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {cp, mkdtemp, readFile, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {DEADLINE, DEVTOOLS_ONLY, chord, drawn, launch, serve, site, until} from './Page.mjs';

const SCRIPT = '/orvanthe-calc.js';
// The module as linked, which runs its start itself: the site's begins where the build's run of
// that start ended.
const linked = process.env.ORV_WEB_MODULE || join(site, '..', 'module');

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
// The elements as the markup gives them: the same, and the field the window focuses as it is
// shown marked autofocus, where the browser puts the caret before the program runs.
const focusMarked = (list) => list.map((e) => ({
  ...e,
  attributes: e.attributes.includes('id=Edit1') ? [...e.attributes, 'autofocus='].sort() : e.attributes,
  children: focusMarked(e.children),
}));
const corner = (page) => page.$eval('#Form1', (w) => [w.offsetLeft, w.offsetTop, w.offsetWidth, w.offsetHeight]);

let browser, unmarked, ownStart;
// A copy of the site, the module as linked in place of the site's, and with its index.html as
// change gives it.
async function variant(name, change = (page) => page) {
  const folder = await mkdtemp(join(tmpdir(), `orv-site-${name}-`));
  await cp(site, folder, {recursive: true});
  for (const file of ['orvanthe-calc.js', 'orvanthe-calc.wasm']) await cp(join(linked, file), join(folder, file));
  const page = await readFile(join(site, 'index.html'), 'utf8');
  await writeFile(join(folder, 'index.html'), change(page));
  return folder;
}
before(async () => {
  browser = await launch();
  // The page whose program makes every element, and the page whose program runs its start.
  unmarked = await variant('unmarked', (page) => {
    const changed = page.replace(/<body>\n(?:.*\n)*?(?=<noscript>)/, '<body>\n');
    assert.notEqual(changed, page, 'index.html holds the window');
    return changed;
  });
  ownStart = await variant('own-start');
});
after(async () => {
  await browser?.close();
  for (const folder of [unmarked, ownStart]) if (folder) await rm(folder, {recursive: true, force: true});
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
    const bare = await held(unmarked);
    try {
      const before = await marked.page.evaluate(elements);
      const place = await corner(marked.page);
      assert.equal(await bare.page.$('#Form1'), null, 'the page without markup has no window before its module');
      marked.release();
      bare.release();
      await drawn(marked.page);
      await drawn(bare.page);
      assert.deepEqual(await marked.page.evaluate(elements, true), focusMarked(await bare.page.evaluate(elements, true)),
                       'taken over: the same elements as the peers make, each caret where they put it');
      assert.deepEqual(before, focusMarked(await bare.page.evaluate(elements)), 'the markup: the same elements as the peers make');
      assert.deepEqual(place, [55, 68, 530, 164], 'the window in the middle of the viewport before its module');
      assert.deepEqual(await corner(marked.page), place, 'the window where the markup drew it');
      assert.equal(await marked.page.$$eval('#Edit1', (e) => e.length), 1, 'one window');
      assert.deepEqual(marked.page.errors, []);
    } finally {
      await marked.done();
      await bare.done();
    }
  });

  // Each row: keys (a chord as 'Shift+Home'), typed before the module runs and, on another page,
  // once it runs; and what they come to there, so that the row is known to show what it names.
  const ROWS = [
    {name: 'a digit, a letter the filter refuses with its box, a digit the box takes, Enter closing it, a digit',
     keys: ['5', 'a', '7', 'Enter', '8'], ends: {Edit1: '058', focus: 'Edit1', box: null}},
    {name: 'Tab to the next field, typing over its selected text, caret moves, Delete, Shift+Tab back',
     keys: ['Tab', '1', 'ArrowLeft', '2', 'Home', 'Delete', 'End', '9', 'Shift+Tab', '4'],
     ends: {Edit1: '4', Edit2: '19', focus: 'Edit1', box: null}},
    {name: 'a selection made with Shift, typed over; Ctrl+A, which the filter refuses with its box',
     keys: ['Shift+Home', '3', 'Shift+ArrowLeft', '6', 'Control+a', 'Backspace'],
     ends: {Edit1: '6', focus: 'OK', box: '只能输入数字'}},
    {name: 'a field emptied, its error box closed, typing on; Tab and Space to the next control',
     keys: ['Tab', 'Control+a', 'Backspace', 'Enter', '7', 'Tab', ' '],
     ends: {Edit2: '7', box: null}},
  ];
  // Run in the page: the window as shown, the focus (a field's with its selection) and the box.
  const state = () => {
    const $ = (id) => document.getElementById(id), f = document.activeElement;
    const window = Object.fromEntries(['Edit1', 'Edit2', 'Edit3', 'Edit4'].map((id) => [id, $(id).value]));
    const box = document.querySelector('dialog.orv-box[open] .orv-box-text');
    const list = document.querySelector('[aria-expanded="true"]');
    return {...window, bonus: $('CheckBox1').checked, list: list && list.id,
            focus: f && (f.id || (f.localName === 'button' ? f.textContent : f.localName)),
            selection: f && f.localName === 'input' ? [f.selectionStart, f.selectionEnd] : null, box: box && box.textContent};
  };
  const type = async (page, keys) => {
    for (const k of keys) await chord(page, ...k.split('+'));
  };

  test('keys before the module are held, and offered to its filter in order as it runs: as if typed then', async () => {
    const live = [];
    for (const row of ROWS) {
      const {page, release, done} = await held();
      try {
        release();
        await drawn(page);
        await type(page, row.keys);
        live.push(await page.evaluate(state));
        for (const [k, v] of Object.entries(row.ends)) assert.equal(live.at(-1)[k], v, `${row.name}, typed once the module runs: ${k}`);
      } finally {
        await done();
      }
    }
    for (const [i, row] of ROWS.entries()) {
      const {page, release, done} = await held();
      try {
        await until(page, 'the markup gives the initial level the caret', () => document.activeElement?.id === 'Edit1');
        const before = await page.evaluate(state);
        await type(page, row.keys);
        assert.deepEqual(await page.evaluate(state), before, `${row.name}: nothing done before the module runs`);
        release();
        await until(page, `${row.name}: typed before the module, the window as when typed after it (${JSON.stringify(live[i])})`,
                    `JSON.stringify((${state})()) === ${JSON.stringify(JSON.stringify(live[i]))}`);
        assert.deepEqual(page.errors, []);
      } finally {
        await done();
      }
    }
  });

  test('a page opened in the background, which draws no frame, runs its module all the same', {skip: DEVTOOLS_ONLY}, async () => {
    const running = await serve(site);
    const context = await browser.createBrowserContext();
    try {
      await context.newPage();  // the tab in front
      const cdp = await browser.target().createCDPSession();
      await cdp.send('Target.createTarget', {url: running.url, background: true, browserContextId: context.id});
      const page = await (await context.waitForTarget((t) => t.url() === running.url)).page();
      const errors = [];
      page.on('pageerror', (e) => errors.push(e));
      assert.equal(await page.evaluate(() => document.visibilityState), 'hidden');
      // Polled by a timer: a hidden page runs no frame callbacks.
      await page.waitForFunction(() => !('OrvEarlyInput' in window) && document.activeElement?.id === 'Edit1',
                                 {polling: 50, timeout: DEADLINE});
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
      running.server.closeAllConnections();
      running.server.close();
    }
  });

  test('the start the build kept leaves the window as the program\'s own start does, and it answers the same', async () => {
    for (const row of ROWS) {
      const seen = [];
      for (const root of [site, ownStart]) {
        const {page, release, done} = await held(root);
        try {
          release();
          await drawn(page);
          const shown = await page.evaluate(elements, true);
          await type(page, row.keys);
          seen.push({shown, typed: await page.evaluate(state), after: await page.evaluate(elements, true)});
          assert.deepEqual(page.errors, []);
        } finally {
          await done();
        }
      }
      assert.deepEqual(seen[0].shown, seen[1].shown, 'shown: the same elements, each caret where the program put it');
      assert.deepEqual(seen[0].typed, seen[1].typed, `${row.name}: the same window, focus and box`);
      for (const [k, v] of Object.entries(row.ends)) assert.equal(seen[0].typed[k], v, `${row.name}: ${k}`);
      assert.deepEqual(seen[0].after, seen[1].after, `${row.name}: the same elements after`);
    }
  });
});
