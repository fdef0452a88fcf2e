// The page in a real browser (the system's Chromium, headless, over the DevTools protocol): real
// key events, input-method composition, the clipboard, what the page draws and what a screen
// reader is told. With ORV_BROWSER=firefox the same in Firefox, over WebDriver BiDi, but for what
// only the DevTools protocol gives: an input method's text, a phone's touch screen and the
// accessibility tree.
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdir} from 'node:fs/promises';
import {answerBox, artifacts, chord, colourOf, DEVTOOLS_ONLY, firefox, inkColour, listOpen, open, openBox, pick, pixels, shown, startSite, stopSite, tap, typeLevel, until, waitBox} from './Page.mjs';

const TITLE = 'Orvanthe经验计算器(110级版)';
const DIGITS_ONLY = {caption: TITLE, text: '只能输入数字', stop: false, focused: 'OK'};

let server, url, browser;
before(async () => { ({server, url, browser} = await startSite()); });
after(() => stopSite({server, browser}));

async function fresh(options) {
  const page = await open(browser, url, options);
  if (!firefox) page.cdp = await page.createCDPSession();
  return page;
}

// The contrast ratio of two colours [r, g, b] by their relative luminance.
function contrast(a, b) {
  const luminance = (c) => c.map((v) => v / 255).map((v) => (v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4))
    .reduce((sum, v, i) => sum + v * [0.2126, 0.7152, 0.0722][i], 0);
  const [la, lb] = [luminance(a), luminance(b)];
  return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
}

function band(text) {
  const v = Number(text);
  return v < 100000 ? 'blue' : v <= 999999 ? 'green' : 'red';
}

describe('the page', () => {
  test('"5" typed after "0" gives "05" and 100921329 in red', async () => {
    const page = await fresh();
    assert.equal(await colourOf(page, 'Edit3'), 'default');
    await page.keyboard.press('End');
    await page.keyboard.press('5');
    assert.deepEqual(await shown(page), {Edit1: '05', Edit2: '110', Edit3: '100921329', Edit4: '0', mode: 0, bonus: false, factor: 0});
    assert.equal(await colourOf(page, 'Edit3'), 'red');
    assert.equal(await colourOf(page, 'Edit4'), 'default');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  const refused = [
    ['a letter typed on the keyboard', (page) => page.keyboard.press('KeyA')],
    ['a letter from an input method', (page) => page.cdp.send('Input.insertText', {text: 'a'}), DEVTOOLS_ONLY],
    ['a Chinese character composed in an input method', async (page) => {
      await page.cdp.send('Input.imeSetComposition', {text: 'ni', selectionStart: 2, selectionEnd: 2});
      await page.cdp.send('Input.insertText', {text: '你'});
    }, DEVTOOLS_ONLY],
    ['Ctrl+V', (page) => chord(page, 'Control', 'KeyV')],
    ['Ctrl+Shift+A', (page) => chord(page, 'Control', 'Shift', 'KeyA')],
  ];
  for (const [what, act, skip = false] of refused) {
    test(`${what} gives the digits-only box and leaves the text`, {skip}, async () => {
      const page = await fresh();
      await page.evaluate(() => navigator.clipboard.writeText('7'));
      await page.keyboard.press('End');
      await act(page);
      assert.deepEqual(await waitBox(page), DIGITS_ONLY);
      // The page is inert while the box is open: a key reaches nothing.
      await page.keyboard.press('Digit9');
      await answerBox(page);
      assert.deepEqual(await shown(page), {Edit1: '0', Edit2: '110', Edit3: '0', Edit4: '0', mode: 0, bonus: false, factor: 0});
      assert.equal(await page.evaluate(() => document.activeElement.id), 'Edit1');
      assert.equal(await colourOf(page, 'Edit3'), 'default', 'no recalculation ran');
      await page.keyboard.press('5');
      assert.equal((await shown(page)).Edit3, '100921329');
      await page.close();
    });
  }

  test('Paste inserts unfiltered text and recalculates', async () => {
    const page = await fresh();
    await page.evaluate(() => navigator.clipboard.writeText('+5'));
    await page.keyboard.press('Home');
    await chord(page, 'Shift', 'End');
    await chord(page, 'Shift', 'Insert');
    await until(page, 'the paste recalculates', () => document.getElementById('Edit3').value !== '0');
    assert.deepEqual(await shown(page), {Edit1: '+5', Edit2: '110', Edit3: '100921329', Edit4: '0', mode: 0, bonus: false, factor: 0});
    assert.equal(await openBox(page), null);
    await page.close();
  });

  test('a result field has no filter: Ctrl+A and Ctrl+C select and copy its text', async () => {
    const page = await fresh();
    await page.keyboard.press('End');
    await page.keyboard.press('5');
    await page.focus('#Edit3');
    await chord(page, 'Control', 'KeyA');
    await chord(page, 'Control', 'KeyC');
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '100921329');
    assert.equal(await openBox(page), null);
    await page.close();
  });

  test('Backspace, Delete and the caret keys edit as usual', async () => {
    const page = await fresh();
    await page.focus('#Edit2');
    await page.keyboard.press('End');
    await page.keyboard.press('Backspace');
    assert.equal((await shown(page)).Edit2, '11');
    await page.keyboard.press('Home');
    await page.keyboard.press('Delete');
    assert.equal((await shown(page)).Edit2, '1');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('2');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('0');
    assert.equal((await shown(page)).Edit2, '210');
    assert.equal((await shown(page)).Edit3, '0', 'a level above 110 gives 0');
    assert.equal(await openBox(page), null);
    await page.close();
  });

  test('emptying a field gives the error box with the stop icon; the page works after OK', async () => {
    const page = await fresh();
    await page.keyboard.press('End');
    await page.keyboard.press('Backspace');
    assert.deepEqual(await waitBox(page), {caption: TITLE, text: "'' is not a valid integer value.", stop: true, focused: 'OK'});
    await answerBox(page, {key: 'Enter'});
    assert.deepEqual(await shown(page), {Edit1: '', Edit2: '110', Edit3: '0', Edit4: '0', mode: 0, bonus: false, factor: 0});
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Edit1');
    await page.keyboard.press('5');
    assert.equal((await shown(page)).Edit3, '100921329');
    assert.equal(await colourOf(page, 'Edit3'), 'red');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('the results are drawn blue, green and red by size', async () => {
    const page = await fresh();
    const seen = new Set();
    for (let target = 1; target <= 110 && seen.size < 3; target += 3) {
      await typeLevel(page, 'Edit2', String(target));
      const text = (await shown(page)).Edit3;
      if (seen.has(band(text))) continue;
      assert.equal(await colourOf(page, 'Edit3'), band(text), `Edit3 showing ${text}`);
      seen.add(band(text));
    }
    assert.deepEqual([...seen].sort(), ['blue', 'green', 'red']);
    await typeLevel(page, 'Edit1', '50');
    await typeLevel(page, 'Edit2', '50');
    assert.equal((await shown(page)).Edit3, '-1');
    assert.equal(await colourOf(page, 'Edit3'), 'blue');
    await page.close();
  });

  test('under forced colours (a high-contrast desktop) every text reads and every control shows its edge', {skip: DEVTOOLS_ONLY}, async () => {
    const page = await fresh();
    await page.cdp.send('Emulation.setEmulatedMedia', {features: [{name: 'forced-colors', value: 'active'}, {name: 'prefers-color-scheme', value: 'dark'}]});
    assert.ok(await page.evaluate(() => matchMedia('(forced-colors: active)').matches), 'forced colours are not on');
    await typeLevel(page, 'Edit2', '110');
    assert.equal((await shown(page)).Edit3, '100922320');
    await mkdir(artifacts, {recursive: true});
    await page.screenshot({path: artifacts + 'forced-colours.png'});
    // Each text on the screen: its ink, the pixel furthest from its ground, against that ground.
    const texts = ['#Label1', '#Label2', '#Label3', '#GroupBox1 > legend', '#GroupBox2 > legend', '#GroupBox3 > legend',
                   '#Edit1', '#Edit2', '#Edit3', '#Edit4', '#ComboBox1 .orv-list-value', '#ComboBox2 .orv-list-value', '.orv-check span'];
    for (const selector of texts) {
      const shot = await pixels(page, selector, 1);
      const ink = inkColour(shot);
      const ground = [shot.data[0], shot.data[1], shot.data[2]];
      assert.ok(contrast(ink, ground) >= 4.5, `${selector}: ink ${ink} on ${ground}: ${contrast(ink, ground).toFixed(2)} : 1`);
    }
    // Each control's edge against the ground it stands on.
    const edges = await page.evaluate(() => [...document.querySelectorAll('.orv-edit, .orv-list, .orv-check input, .orv-group')].map((e) => {
      const style = getComputedStyle(e, e.classList.contains('orv-group') ? '::before' : null);
      let behind = e.parentElement;
      while (behind && getComputedStyle(behind).backgroundColor === 'rgba(0, 0, 0, 0)') behind = behind.parentElement;
      const rgb = (c) => c.match(/\d+/g).slice(0, 3).map(Number);
      return {id: e.id || e.parentElement.id, edge: rgb(style.borderTopColor), width: style.borderTopWidth, ground: rgb(behind ? getComputedStyle(behind).backgroundColor : 'rgb(255,255,255)'),
              native: e.tagName === 'INPUT' && e.type === 'checkbox'};
    }));
    assert.ok(edges.length >= 9, JSON.stringify(edges));
    for (const {id, edge, width, ground, native} of edges) {
      if (native) continue;  // the browser draws the check box itself, in the forced colours
      assert.notEqual(width, '0px', id);
      assert.ok(contrast(edge, ground) >= 3, `${id}: edge ${edge} on ${ground}: ${contrast(edge, ground).toFixed(2)} : 1`);
    }
    // What colour alone marks: the entry a list has marked, and the error box's stop sign.
    await page.focus('#ComboBox2');
    await chord(page, 'Alt', 'ArrowDown');
    await page.keyboard.press('ArrowDown');
    // One picture of the open list (the list closes when the page loses the focus): each entry's
    // ground at its left edge, where no text is, and the marked entry's text.
    const rows = await page.$$eval('.orv-list-popup:not([hidden]) .orv-list-entry', (entries) =>
      entries.map((e) => ({top: e.offsetTop, height: e.offsetHeight, marked: e.classList.contains('orv-marked')})));
    const list = await pixels(page, '.orv-list-popup:not([hidden])', 0);
    const at = (x, y) => list.data.slice(4 * (y * list.width + x), 4 * (y * list.width + x) + 3);
    const grounds = rows.map((r) => at(1, r.top + (r.height >> 1)));
    const markedRow = rows.findIndex((r) => r.marked);
    assert.equal(markedRow, 1, JSON.stringify(rows));
    assert.ok(contrast(grounds[1], grounds[0]) >= 3, `the marked entry on ${grounds[1]}, the others on ${grounds[0]}`);
    const markedText = {data: list.data.slice(4 * rows[1].top * list.width, 4 * (rows[1].top + rows[1].height) * list.width)};
    assert.ok(contrast(inkColour(markedText), grounds[1]) >= 4.5, `the marked entry's text ${inkColour(markedText)} on ${grounds[1]}`);
    await page.keyboard.press('Escape');
    await page.focus('#Edit1');
    await page.keyboard.press('End');
    await page.keyboard.press('Backspace');
    await waitBox(page);
    // The sign's disc covers most of its square.
    const {data} = await pixels(page, '.orv-box-stop', 0);
    const counts = new Map();
    for (let i = 0; i < data.length; i += 4) counts.set(data.slice(i, i + 3).join(), (counts.get(data.slice(i, i + 3).join()) || 0) + 1);
    const disc = [...counts.entries()].sort((a, b) => b[1] - a[1])[0][0].split(',').map(Number);
    const signGround = (await pixels(page, '.orv-box-body', 0)).data.slice(0, 3);
    assert.ok(contrast(disc, signGround) >= 3, `stop sign ${disc} on ${signGround}`);
    await page.screenshot({path: artifacts + 'forced-colours-error-box.png'});
    await answerBox(page);
    await page.close();
  });

  test('the multiplier: 151383480 times 7, then times 3, exactly', async () => {
    const page = await fresh();
    await page.click('#CheckBox1');
    assert.equal((await shown(page)).Edit3, '151383480');
    await pick(page, 'ComboBox2', 6);
    assert.equal((await shown(page)).Edit3, '1059684360');
    assert.equal(await colourOf(page, 'Edit3'), 'red');
    await pick(page, 'ComboBox2', 2);
    assert.deepEqual(await shown(page), {Edit1: '0', Edit2: '110', Edit3: '3179053080', Edit4: '0', mode: 0, bonus: true, factor: 2});
    assert.equal(await colourOf(page, 'Edit3'), 'red');
    assert.equal(await colourOf(page, 'Edit4'), 'default');
    await page.close();
  });

  test('every pick from a list multiplies, also of the entry it shows; keys step through it closed', async () => {
    const page = await fresh();
    await typeLevel(page, 'Edit2', '10');
    const now = async () => { const s = await shown(page); return [s.factor, Number(s.Edit3)]; };
    assert.deepEqual(await now(), [0, 3578]);
    await pick(page, 'ComboBox2', 1, {mouse: true});
    assert.deepEqual(await now(), [1, 7156]);
    await pick(page, 'ComboBox2', 1, {mouse: true});
    assert.deepEqual(await now(), [1, 14312], '×2 clicked again');
    await pick(page, 'ComboBox2', 1);
    assert.deepEqual(await now(), [1, 28624], '×2 picked again with Enter');
    // Closed, a key that steps to another entry picks it; one that has nowhere to go picks nothing.
    for (const [key, expected] of [['ArrowDown', [2, 85872]], ['ArrowUp', [1, 171744]], ['End', [6, 1202208]],
                                   ['End', [6, 1202208]], ['ArrowRight', [6, 1202208]]]) {
      await page.keyboard.press(key);
      assert.deepEqual(await now(), expected, key);
    }
    // Open, the keys and the mouse only move the mark: Escape, a press elsewhere and Tab close it
    // without a pick.
    await chord(page, 'Alt', 'ArrowDown');
    await page.keyboard.press('Home');
    assert.equal(await page.$eval('#ComboBox2', (l) => document.getElementById(l.getAttribute('aria-activedescendant')).textContent), '×1');
    await page.keyboard.press('Escape');
    await page.click('#ComboBox2');
    await page.hover('#ComboBox2-list > :nth-child(1)');
    await page.mouse.click(5, 5);
    assert.ok(!(await listOpen(page, 'ComboBox2')));
    await page.click('#ComboBox2');
    await chord(page, 'Shift', 'Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Edit4');
    assert.ok(!(await listOpen(page, 'ComboBox2')));
    assert.deepEqual(await now(), [6, 1202208]);
    assert.equal(await colourOf(page, 'Edit3'), 'red');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('on a phone the window shows whole, and taps work its controls and lists', {skip: DEVTOOLS_ONLY}, async () => {
    const page = await fresh({width: 390, height: 844, scale: 3, phone: true});
    const fit = await page.evaluate(() => {
      const r = document.getElementById('Form1').getBoundingClientRect();
      return {left: r.left, right: r.right, shown: visualViewport.width, wide: document.documentElement.scrollWidth};
    });
    assert.ok(fit.left >= 0 && fit.right <= fit.shown && fit.wide <= fit.shown, `the window within the screen: ${JSON.stringify(fit)}`);
    await tap(page, '#CheckBox1');
    for (const expected of ['302766960', '605533920']) {
      await tap(page, '#ComboBox2');
      assert.ok(await listOpen(page, 'ComboBox2'));
      await tap(page, '#ComboBox2-list > :nth-child(2)');
      assert.deepEqual(await shown(page), {Edit1: '0', Edit2: '110', Edit3: expected, Edit4: '0', mode: 0, bonus: true, factor: 1});
    }
    await mkdir(artifacts, {recursive: true});
    await page.screenshot({path: `${artifacts}phone.png`});
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('skill mode shows experience and reputation', async () => {
    const page = await fresh();
    await pick(page, 'ComboBox1', 1);
    assert.deepEqual(await shown(page), {Edit1: '0', Edit2: '110', Edit3: '13209866', Edit4: '3361550', mode: 1, bonus: false, factor: 0});
    await page.focus('#CheckBox1');
    await page.keyboard.press('Space');
    assert.deepEqual(await shown(page), {Edit1: '0', Edit2: '110', Edit3: '13209866', Edit4: '3361550', mode: 1, bonus: true, factor: 0});
    await page.close();
  });

  test('the window stands in the middle of the viewport, also after a resize during a box', async () => {
    const page = await fresh({width: 800, height: 400});
    const corner = () => page.$eval('#Form1', (w) => [w.offsetLeft, w.offsetTop]);
    assert.deepEqual(await corner(), [135, 118]);
    await page.setViewport({width: 1001, height: 601});
    await until(page, 'the window moves with the viewport', () => document.getElementById('Form1').offsetLeft !== 135);
    assert.deepEqual(await corner(), [235, 218]);
    await page.keyboard.press('KeyA');
    await waitBox(page);
    await page.setViewport({width: 700, height: 300});
    await page.keyboard.press('Enter');
    await until(page, 'the window is placed again once the box is gone', () => document.getElementById('Form1').offsetLeft !== 235);
    assert.deepEqual(await corner(), [85, 68]);
    await page.close();
  });

  test('Tab visits the controls in the window\'s tab order', async () => {
    const page = await fresh();
    const order = [await page.evaluate(() => document.activeElement.id)];
    for (let i = 0; i < 6; ++i) {
      await page.keyboard.press('Tab');
      order.push(await page.evaluate(() => document.activeElement.id));
    }
    assert.deepEqual(order, ['Edit1', 'Edit2', 'ComboBox1', 'CheckBox1', 'Edit3', 'Edit4', 'ComboBox2']);
    await chord(page, 'Shift', 'Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Edit4');
    await page.close();
  });

  test('a screen reader is told the name of every control and of each box', {skip: DEVTOOLS_ONLY}, async () => {
    const page = await fresh();
    const {nodes} = await page.cdp.send('Accessibility.getFullAXTree');
    const named = nodes.filter((n) => !n.ignored && n.name?.value)
      .map((n) => [n.role.value, n.name.value, n.properties?.find((p) => p.name === 'readonly')?.value.value ?? false]);
    const has = (role, name, readonly = false) =>
      assert.ok(named.some(([r, n, ro]) => r === role && n === name && ro === readonly), `${role} "${name}" in ${JSON.stringify(named)}`);
    has('RootWebArea', TITLE);
    has('group', '经验计算');
    has('group', '经验消耗');
    has('group', '信誉消耗');
    has('textbox', '初始等级');
    has('textbox', '目标等级');
    has('combobox', '计算类型');
    has('checkbox', '1.5倍');
    has('textbox', '经验消耗', true);
    has('textbox', '信誉消耗', true);
    has('combobox', '倍数修正');
    for (const [key, role, text] of [['KeyA', 'dialog', '只能输入数字'], ['Backspace', 'alertdialog', "'' is not a valid integer value."]]) {
      await page.keyboard.press(key);
      await waitBox(page);
      const box = (await page.cdp.send('Accessibility.getFullAXTree')).nodes.find((n) => n.role.value === role);
      assert.equal(box?.name.value, TITLE, role);
      assert.equal(box?.description?.value, text, role);
      await answerBox(page);
    }
    // A list tells its entry as its value; open, it shows every entry, the chosen one marked.
    const list = (tree) => tree.nodes.find((n) => n.role.value === 'combobox' && n.name?.value === '倍数修正');
    const state = (node, name) => node.properties?.find((p) => p.name === name)?.value.value;
    const closed = list(await page.cdp.send('Accessibility.getFullAXTree'));
    assert.equal(closed.value?.value, '×1');
    assert.equal(state(closed, 'expanded'), false);
    await page.focus('#ComboBox2');
    await chord(page, 'Alt', 'ArrowDown');
    const tree = await page.cdp.send('Accessibility.getFullAXTree');
    assert.equal(state(list(tree), 'expanded'), true);
    const entries = tree.nodes.filter((n) => !n.ignored && n.role.value === 'option');
    assert.deepEqual(entries.map((n) => n.name.value), ['×1', '×2', '×3', '×4', '×5', '×6', '×7']);
    assert.deepEqual(entries.filter((n) => state(n, 'selected')).map((n) => n.name.value), ['×1']);
    assert.equal(tree.nodes.find((n) => n.role.value === 'listbox')?.name?.value, '倍数修正');
    await page.keyboard.press('Escape');
    await page.close();
  });

  test('a screen reader hears each new result once, politely, from a live region', async () => {
    const page = await fresh();
    // The region as the accessibility tree gives it to a reader: its role, politeness and text
    // (in Firefox, which gives no tree, as the page's elements say them).
    const region = async () => {
      if (firefox) {
        return page.$eval('[role="status"]', (e) => ({live: e.getAttribute('aria-live'), atomic: e.getAttribute('aria-atomic') === 'true', text: e.textContent}));
      }
      const {nodes} = await page.cdp.send('Accessibility.getFullAXTree');
      const status = nodes.filter((n) => !n.ignored && n.role.value === 'status');
      assert.equal(status.length, 1, `one status region in ${JSON.stringify(nodes.map((n) => n.role.value))}`);
      const byId = new Map(nodes.map((n) => [n.nodeId, n]));
      const text = (n) => n.role.value === 'StaticText' ? n.name.value : (n.childIds ?? []).map((id) => text(byId.get(id))).join('');
      const property = (name) => status[0].properties?.find((p) => p.name === name)?.value.value;
      return {live: property('live'), atomic: property('atomic'), text: text(status[0])};
    };
    // Every change of the region's text, as the page made it.
    await page.evaluate(() => {
      window.said = [];
      new MutationObserver(() => window.said.push(document.getElementById('orv-status').textContent))
        .observe(document.getElementById('orv-status'), {childList: true, characterData: true, subtree: true});
    });
    const said = () => page.evaluate(() => window.said.splice(0));
    const hears = async (what, text) => {
      await until(page, `the region says "${text}" ${what}`, (t) => document.getElementById('orv-status').textContent === t, text);
      assert.deepEqual(await region(), {live: 'polite', atomic: true, text}, what);
      assert.deepEqual(await said(), [text], `${what}: said once`);
    };
    assert.deepEqual(await region(), {live: 'polite', atomic: true, text: ''}, 'nothing said as the page opens');
    const hidden = await page.$eval('#orv-status', (e) => ({display: getComputedStyle(e).display, width: e.getBoundingClientRect().width, clip: getComputedStyle(e).clipPath}));
    assert.deepEqual(hidden, {display: 'block', width: 1, clip: 'inset(50%)'}, 'hidden from the eye, not from readers');
    await page.keyboard.press('End');
    await page.keyboard.press('0');
    await hears('after "0"', '经验消耗： 100922320');
    await page.keyboard.press('5');
    await hears('after "5"', '经验消耗： 100921329');
    await pick(page, 'ComboBox1', 1);
    await hears('both results of skill mode, in one text', '经验消耗： 13209726，信誉消耗： 3361550');
    // ×1 and the bonus, ignored in skill mode, change no result: the region is not touched.
    await pick(page, 'ComboBox2', 0);
    await page.click('#CheckBox1');
    assert.equal(await page.$eval('#CheckBox1', (c) => c.checked), true);
    await pick(page, 'ComboBox2', 1);
    await hears('×2', '经验消耗： 26419452，信誉消耗： 6723100');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('the error box of a long text stays within two thirds of the viewport, showing whole lines', async () => {
    const page = await fresh({width: 800, height: 400});
    const long = '1'.repeat(20000) + 'x';
    await page.evaluate((text) => navigator.clipboard.writeText(text), long);
    await page.keyboard.press('End');
    await chord(page, 'Shift', 'Insert');
    await waitBox(page);
    const m = await page.evaluate(() => {
      const d = document.querySelector('dialog.orv-box[open]'), t = d.querySelector('.orv-box-text');
      return {width: d.offsetWidth, height: d.offsetHeight, left: d.offsetLeft, top: d.offsetTop, text: t.textContent,
              shown: t.clientHeight, line: parseFloat(getComputedStyle(t).lineHeight)};
    });
    assert.equal(m.text, `'0${long}' is not a valid integer value.`);
    assert.ok(m.width <= 800 * 2 / 3 && m.height <= 400 * 2 / 3, JSON.stringify(m));
    assert.equal(m.shown % m.line, 0, 'whole lines');
    assert.ok(m.shown >= 2 * m.line && m.shown <= 20 * m.line, JSON.stringify(m));
    await mkdir(artifacts, {recursive: true});
    await page.screenshot({path: `${artifacts}error-box-long-100.png`});
    assert.ok(Math.abs(m.left - (800 - m.width) / 2) <= 1 && Math.abs(m.top - (400 - m.height) / 2) <= 1, 'centred');
    await answerBox(page);
    await page.close();
  });
});
