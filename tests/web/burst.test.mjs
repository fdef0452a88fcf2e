// A burst of random player actions on the page, against the window model: the plan (from
// web_burst_plan, the model and the action source the desktop bursts use) says what each step does
// and what the window must show after it, every box included. Real keys, input-method commits,
// pastes through the clipboard, list picks and clicks; each predicted box is answered, by its
// button or Enter, and no other may open.
// ORV_BURST_SEED and ORV_BURST_STEPS choose another run.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {answerBox, chord, colourOf, firefox, open, openBox, pick, settle, startSite, stopSite, waitBox, waitShown} from './Page.mjs';

const seed = process.env.ORV_BURST_SEED || '20261217';
const steps = process.env.ORV_BURST_STEPS || '300';
const planner = process.env.ORV_BURST_PLAN || new URL('../../build/web/tests/web/web_burst_plan.js', import.meta.url).pathname;

// The keys that type each control character, as the chord table gives them.
const CONTROL_KEYS = {0: ['Control', 'Shift', 'Digit2'], 8: ['Backspace'], 10: ['Control', 'Enter'], 13: ['Enter'],
                      27: ['Escape'], 28: ['Control', 'Backslash'], 29: ['Control', 'BracketRight'],
                      30: ['Control', 'Shift', 'Digit6'], 31: ['Control', 'Shift', 'Minus'], 127: ['Control', 'Backspace']};
for (let c = 1; c <= 26; ++c) CONTROL_KEYS[c] ??= ['Control', 'Key' + String.fromCharCode(64 + c)];

const COLOURS = {'rgb(0, 0, 0)': 'default', 'rgb(0, 0, 255)': 'blue', 'rgb(0, 128, 0)': 'green', 'rgb(255, 0, 0)': 'red'};

let server, url, browser;
before(async () => { ({server, url, browser} = await startSite()); });
after(() => stopSite({server, browser}));

// The caret at a position counted in characters, clamped to the text.
async function caret(page, id, position) {
  await page.focus('#' + id);
  await page.$eval('#' + id, (f, position) => {
    const characters = [...f.value];
    const at = characters.slice(0, Math.min(position, characters.length)).join('').length;
    f.setSelectionRange(at, at);
  }, position);
}

// Step i: picks alternate between the keyboard and the mouse.
async function act(page, a, i) {
  const field = a.field === 0 ? 'Edit1' : 'Edit2';
  switch (a.kind) {
    case 'type': {
      await caret(page, field, a.position);
      const c = a.character;
      if (CONTROL_KEYS[c]) await chord(page, ...CONTROL_KEYS[c]);
      else if (c >= 0x20 && c < 0x7F) await page.keyboard.press(String.fromCharCode(c));
      // Another character: from an input method in Chromium; in Firefox, as a key that types it
      // (a WebDriver key action), which is what reaches the page's input events there.
      else if (firefox) await page.keyboard.press(String.fromCodePoint(c));
      else await page.keyboard.sendCharacter(String.fromCodePoint(c));
      break;
    }
    case 'delete':
      await caret(page, field, a.position);
      await page.keyboard.press('Delete');
      break;
    case 'paste':
      await page.evaluate((text) => navigator.clipboard.writeText(text), a.text);
      await caret(page, field, a.position);
      if (a.replace) {
        await page.keyboard.press('Home');
        await chord(page, 'Shift', 'End');
      }
      await chord(page, 'Shift', 'Insert');
      break;
    case 'mode': await pick(page, 'ComboBox1', a.index, {mouse: i % 2 === 1}); break;
    case 'factor': await pick(page, 'ComboBox2', a.index, {mouse: i % 2 === 1}); break;
    case 'bonus': await page.click('#CheckBox1'); break;
  }
}

test(`a burst of ${steps} random actions shows what the window model predicts (seed ${seed})`, async () => {
  const plan = execFileSync('node', ['--no-experimental-fetch', planner, seed, steps], {encoding: 'utf8', maxBuffer: 1 << 28})
    .trim().split('\n').map((line) => JSON.parse(line));
  const page = await open(browser, url);
  let answered = 0;
  for (const [i, step] of plan.entries()) {
    const where = `step ${i + 1} (${JSON.stringify({...step, shown: undefined, boxes: undefined})}), seed ${seed}`;
    await act(page, step, i).catch((e) => assert.fail(`${where}: ${e.message}`));
    for (const box of step.boxes) {
      const shownBox = await waitBox(page, `${where}: the box "${box.text}"`);
      assert.deepEqual({caption: shownBox.caption, text: shownBox.text, stop: shownBox.stop},
                       {caption: box.caption, text: box.text, stop: box.error}, where);
      if (answered++ % 2) await answerBox(page);
      else await answerBox(page, {key: 'Enter'});
    }
    // Awaited rather than read at once, so that nothing here depends on whether the browser has
    // delivered every event of the step when its command returns; then exactly what was predicted.
    await waitShown(page, step.shown, COLOURS, where);
    // Whatever the step queued in the page has run; a box it opened is open now.
    await settle(page);
    assert.equal(await openBox(page), null, `${where}: a box the model does not predict`);
  }
  // The last colours as drawn, read from the pixels.
  const final = plan.at(-1).shown;
  assert.equal(await colourOf(page, 'Edit3'), final.colour3);
  console.log(`seed ${seed}: ${plan.length} steps, ${answered} boxes answered`);
  assert.deepEqual(page.errors, []);
  await page.close();
});
