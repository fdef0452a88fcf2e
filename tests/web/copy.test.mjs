// Copying a result from the page as a player does: a result field reached by Tab, or
// double-clicked, has its whole number selected, so Ctrl+C puts exactly its text on the page's
// clipboard (the permission granted, see startSite); a digit and Backspace typed into it change
// nothing. The browser's own context menu is no part of the page and cannot be driven here.
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {chord, open, openBox, shown, startSite, stopSite, until} from './Page.mjs';

let server, url, browser;
before(async () => { ({server, url, browser} = await startSite()); });
after(() => stopSite({server, browser}));

// What stands on the clipboard before each copy: text no result can show.
const BEFORE = 'before the copy';

// Moves the focus on by Tab until it is on the field, never round the window twice.
async function tabTo(page, id) {
  for (let i = 0; i < 8 && (await page.evaluate(() => document.activeElement.id)) !== id; ++i) await page.keyboard.press('Tab');
}

// A double click on the digits, which stand at the field's left.
async function doubleClick(page, id) {
  const box = await (await page.$('#' + id)).boundingBox();
  await page.mouse.click(box.x + 12, box.y + box.height / 2, {count: 2});
}

describe('copying a result', () => {
  test('Tab or a double click selects the whole result, Ctrl+C copies it, typing changes nothing', async () => {
    const page = await open(browser, url);
    // The skill mode, so that both results hold numbers of several digits: Tab to the mode list
    // and Down, which picks the next entry of the closed list.
    await tabTo(page, 'ComboBox1');
    await page.keyboard.press('ArrowDown');
    await until(page, 'the skill mode fills both results', () => document.getElementById('Edit4').value !== '0');
    assert.deepEqual(await shown(page), {Edit1: '0', Edit2: '110', Edit3: '13209866', Edit4: '3361550', mode: 1, bonus: false, factor: 0});

    // Each field is selected by the row's means while none of it is selected yet.
    for (const [id, how, select] of [['Edit3', 'Tab', tabTo], ['Edit4', 'a double click', doubleClick]]) {
      const what = `${id} selected by ${how}`;
      const text = (await shown(page))[id];
      await page.evaluate((t) => navigator.clipboard.writeText(t), BEFORE);
      await select(page, id);
      const focused = await page.evaluate(() => document.activeElement.id);
      assert.equal(focused, id, `${what}: the focus is on ${focused || 'nothing'}`);
      const selection = await page.$eval('#' + id, (f) => [f.selectionStart, f.selectionEnd]);
      assert.deepEqual(selection, [0, text.length], `${what}: the selection of "${text}"`);
      await chord(page, 'Control', 'KeyC');
      await until(page, `${what}: the clipboard holds "${text}"`, async (t) => (await navigator.clipboard.readText()) === t, text);

      await page.keyboard.press('Digit7');
      await page.keyboard.press('Backspace');
      const typed = (await shown(page))[id];
      assert.equal(typed, text, `${what}: "7" and Backspace made "${text}" "${typed}"`);
      const box = await openBox(page);
      assert.equal(box, null, `${what}: a box opened: ${JSON.stringify(box)}`);
    }
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});
