// The shell's rules, as on the desktop: one click, tap or key stroke is at
// most one answer; covered, hidden or disabled controls take no input; the
// focus always on a shown control that takes input, or in the menu bar;
// Tab follows the core's order.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import {
  answerDialog, answers, centre, click, focusedControl, key, menuCommand, openExercise, openPage, score,
  screenName, settled, table, tap, waitForScreen,
  siteAndBrowser,
} from './harness.mjs';

const PORT = 8764;
const site = siteAndBrowser(PORT);

// The comparison drill: three answer buttons, "Comando" 0 to 2.
const COMPARISON = 'Command13';
const SIGN = { name: 'Comando', index: 1 };

async function focusOnShownInput(page) {
  return page.evaluate(() => {
    const el = document.activeElement;
    if (!el?.control) return false;
    return !el.hidden && el.control.takesInput && el.getClientRects().length > 0;
  });
}

describe('one press is at most one answer', () => {
  const presses = [
    ['a double click', {}, (page) => click(page, SIGN, { count: 2 })],
    ['a triple click', {}, async (page) => {
      // The pointer already rests on the sign.
      for (let n = 1; n <= 3; n += 1) {
        await page.mouse.down({ clickCount: n });
        await page.mouse.up({ clickCount: n });
      }
    }],
    ['a double tap', { touch: true }, async (page) => {
      const { x, y } = await centre(page, SIGN);
      await page.touchscreen.tap(x, y);
      await page.touchscreen.tap(x, y);
    }],
    ['Enter held down', {}, async (page) => {
      await (await page.$(`[data-control="${key(SIGN)}"]`)).focus();
      await page.keyboard.down('Enter');
      await page.keyboard.down('Enter'); // repeats while held
      await page.keyboard.down('Enter');
      await page.keyboard.up('Enter');
    }],
    ['Space held down', {}, async (page) => {
      await (await page.$(`[data-control="${key(SIGN)}"]`)).focus();
      await page.keyboard.down('Space');
      await page.keyboard.down('Space');
      await page.keyboard.up('Space');
    }],
  ];
  for (const [name, options, press] of presses) {
    test(name, async () => {
      const page = await openPage(site.browser, site.origin, options);
      await openExercise(page, COMPARISON);
      const { x, y } = await centre(page, SIGN);
      await page.mouse.move(x, y);
      const before = await score(page);
      await press(page);
      await settled(page);
      const after = await score(page);
      assert.equal(answers(after) - answers(before), 1, `${name}: one answer`);
      assert.ok(await focusOnShownInput(page), 'the focus on a control that takes input');
      assert.deepEqual(page.problems, []);
      await page.close();
    });
  }

  test('a double click on "Avvio": its second press answers nothing on the menu', async () => {
    const page = await openPage(site.browser, site.origin);
    await click(page, 'Command1', { count: 2 });
    await waitForScreen(page, 'FormMenu');
    await new Promise((r) => setTimeout(r, 200));
    assert.equal(await screenName(page), 'FormMenu');
    assert.ok(await focusOnShownInput(page));
    await page.close();
  });
});

describe('controls that take no input', () => {
  test('disabled: the signs, once answered, until "avanti"', async () => {
    const page = await openPage(site.browser, site.origin);
    await openExercise(page, COMPARISON);
    // Signs until the right one: then they wait for "avanti".
    for (let index = 0; index < 3; index += 1) {
      const row = (await table(page)).controls.find((c) => key(c) === key({ name: 'Comando', index }));
      if (row.takesInput) await click(page, row);
    }
    const sign = (await table(page)).controls.find((c) => key(c) === key(SIGN));
    assert.equal(sign.takesInput, false, 'the sign waits for "avanti"');
    const before = JSON.stringify(await table(page));
    // Not even for a moment does a press on it leave the keyboard with the page's body.
    await page.evaluate(() => {
      window.focusDropped = 0;
      document.addEventListener('focusout', (e) => {
        if (!e.relatedTarget) window.focusDropped += 1;
      });
    });
    await click(page, SIGN);
    await click(page, SIGN, { count: 2 });
    await tap(page, SIGN);
    await (await page.$(`[data-control="${key(SIGN)}"]`)).focus();
    assert.notEqual(await focusedControl(page), key(SIGN), 'the keyboard cannot reach it');
    assert.ok(JSON.stringify(await table(page)) === before, 'nothing changed');
    assert.equal(await page.evaluate(() => window.focusDropped), 0, 'the focus stayed where it was');
    assert.ok(await focusOnShownInput(page));
    await page.close();
  });

  test('covered: the numbers of the ordering drill under its choice frame', async () => {
    const page = await openPage(site.browser, site.origin);
    await openExercise(page, 'Command12');
    await menuCommand(page, 'Scegli quanti numeri da ordinare');
    const t = await table(page);
    assert.ok(t.coveringFrame, 'the choice frame shows');
    const covered = t.controls.filter((c) => c.name === 'ComandoNumero' && c.visible && !c.takesInput);
    assert.ok(covered.length > 0, 'some numbers lie under it');
    const before = JSON.stringify((await table(page)).controls.filter((c) => c.name !== 'Option3D1'));
    // Straight at the button, through the frame: it is the frame that takes the press.
    await page.evaluate((k) => document.querySelector(`[data-control="${k}"]`).click(), key(covered[0]));
    await (await page.$(`[data-control="${key(covered[0])}"]`)).focus();
    assert.match((await focusedControl(page)) ?? '', /^Option3D1/, 'the keyboard stays in the frame');
    await page.keyboard.press('Tab');
    assert.ok(JSON.stringify((await table(page)).controls.filter((c) => c.name !== 'Option3D1')) === before,
      'the numbers under the frame unchanged');
    // The keyboard stays inside the frame.
    for (let n = 0; n < 14; n += 1) {
      await page.keyboard.press('Tab');
      const focused = await focusedControl(page);
      assert.match(focused ?? '', /^Option3D1/, `Tab ${n + 1} stays in the frame`);
    }
    await page.close();
  });
});

describe('the focus and the keyboard', () => {
  test('Tab goes through the core\'s stops in its order, round and round', async () => {
    const page = await openPage(site.browser, site.origin);
    await click(page, 'Command1');
    await waitForScreen(page, 'FormMenu');
    const t = await table(page);
    const stops = t.tabStops;
    assert.ok(stops.length > 20);
    const start = stops.indexOf(await focusedControl(page));
    assert.ok(start >= 0, 'the focus starts on a stop');
    for (let n = 1; n <= stops.length + 1; n += 1) {
      await page.keyboard.press('Tab');
      assert.equal(await focusedControl(page), stops[(start + n) % stops.length]);
    }
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.equal(await focusedControl(page), stops[(start + stops.length) % stops.length]);
    await page.close();
  });

  test('after a question answered, the focus is back on the page', async () => {
    const page = await openPage(site.browser, site.origin);
    await openExercise(page, COMPARISON);
    const before = await focusedControl(page);
    await menuCommand(page, 'Informazioni');
    await page.waitForSelector('dialog.message[open]');
    // The dialog holds the keyboard on its default button; a held Enter answers it once.
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'OK');
    await page.keyboard.down('Enter');
    await page.keyboard.down('Enter');
    await page.keyboard.up('Enter');
    await page.waitForFunction(() => !document.querySelector('dialog.message[open]'));
    assert.ok(await focusOnShownInput(page));
    assert.equal(await focusedControl(page), before);
    await page.close();
  });

  test('an answer that disables the focused button leaves the focus on one that takes input', async () => {
    const page = await openPage(site.browser, site.origin);
    await openExercise(page, COMPARISON);
    for (let index = 0; index < 3; index += 1) {
      const sign = { name: 'Comando', index };
      if (!(await table(page)).controls.find((c) => key(c) === key(sign)).takesInput) break;
      await click(page, sign);
      assert.ok(await focusOnShownInput(page), `after the sign ${index}`);
    }
    await page.close();
  });

  test('F10 reaches the menu bar and says its commands; Enter runs one only once an arrow has chosen it', async () => {
    const page = await openPage(site.browser, site.origin);
    await openExercise(page, COMPARISON);
    await click(page, { name: 'Comando', index: 0 }); // an answer, so that there is a score to lose
    await settled(page);
    const scored = await score(page);
    assert.equal(answers(scored), 1);
    const before = await focusedControl(page);
    const active = () => page.evaluate(() => document.activeElement.textContent.trim());
    await page.keyboard.press('F10');
    assert.equal(await active(), 'Azzera conteggio');
    assert.equal(await page.evaluate(() => document.getElementById('announcer').textContent),
      'Comandi: Azzera conteggio, Informazioni, Esci. Scegli con le frecce e premi Invio.');
    // A stray Enter runs no command: the score stays.
    await page.keyboard.press('Enter');
    await settled(page);
    assert.equal(await active(), 'Azzera conteggio');
    assert.deepEqual(await score(page), scored);
    await page.keyboard.press('ArrowRight');
    assert.equal(await active(), 'Informazioni');
    await page.keyboard.press('Home');
    assert.equal(await active(), 'Azzera conteggio');
    // Chosen with the keys, it runs.
    await page.keyboard.press('Enter');
    await settled(page);
    assert.deepEqual(await score(page), { right: 0, wrong: 0 });
    await page.keyboard.press('F10');
    await page.keyboard.press('ArrowRight');
    assert.equal(await active(), 'Informazioni');
    await page.keyboard.press('Escape');
    assert.equal(await focusedControl(page), before);
    await page.close();
  });
});

describe('questions in the page\'s own dialogs', () => {
  test('"Esci" on an exercise asks; "No" stays, "Sì" goes back to the menu', async () => {
    const page = await openPage(site.browser, site.origin);
    await openExercise(page, COMPARISON);
    await menuCommand(page, 'Esci');
    assert.equal(await answerDialog(page, 'No'), 'Vuoi tornare al menù?');
    assert.equal(await screenName(page), 'Form15');
    assert.ok(await focusOnShownInput(page));
    await menuCommand(page, 'Esci');
    // Escape is "No" too.
    await page.waitForSelector('dialog.message[open]');
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.querySelector('dialog.message[open]'));
    assert.equal(await screenName(page), 'Form15');
    await menuCommand(page, 'Esci');
    await answerDialog(page, 'Sì');
    await waitForScreen(page, 'FormMenu');
    await page.close();
  });

  test('"Esci" on the menu ends the run by going back to the title screen', async () => {
    const page = await openPage(site.browser, site.origin);
    await click(page, 'Command1');
    await waitForScreen(page, 'FormMenu');
    await click(page, 'Command1');
    assert.equal(await answerDialog(page, 'Sì'), 'Vuoi uscire dal programma?');
    await waitForScreen(page, 'FormAvvio');
    assert.ok(await focusOnShownInput(page));
    assert.deepEqual(page.problems, []);
    await page.close();
  });
});
