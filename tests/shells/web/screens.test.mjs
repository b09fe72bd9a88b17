// Every screen through real input: the title screen to the menu with the
// mouse, a finger and the keyboard; each exercise opened from the menu,
// answered wrong and right, and left with "Esci"; the page always equal to
// the core's table; no console error and no request to another origin.

import assert from 'node:assert/strict';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { Drill } from './drill.mjs';
import {
  answerDialog, click, differences, menuCommand, openPage, screenName, table, tap, waitForScreen,
  siteAndBrowser,
} from './harness.mjs';

const PORT = 8762;
// Where the screenshots of every screen go, to be looked at beside the desktop's renders.
const SHOTS = process.env.QUORINA_SHOTS ?? mkdtempSync(join(tmpdir(), 'quorina-shots-'));
const site = siteAndBrowser(PORT);

describe('from the title screen to the menu', () => {
  const ways = [
    ['mouse', {}, (page) => click(page, 'Command1')],
    ['touch', { touch: true }, (page) => tap(page, 'Command1')],
    ['keyboard', {}, (page) => page.keyboard.press('Enter')],
    ['keyboard, Space', {}, (page) => page.keyboard.press('Space')],
  ];
  for (const [way, options, press] of ways) {
    test(way, async () => {
      const page = await openPage(site.browser, site.origin, options);
      assert.equal(await screenName(page), 'FormAvvio');
      assert.deepEqual(await differences(page), []);
      await press(page);
      await waitForScreen(page, 'FormMenu');
      assert.deepEqual(await differences(page), []);
      assert.deepEqual(page.problems, []);
      await page.close();
    });
  }
});

describe('every exercise opens from the menu, takes a wrong and a right answer, and goes back', () => {
  test('each in turn, on one page', async (t) => {
    const p = await openPage(site.browser, site.origin, { query: '?seed=7' });
    await click(p, 'Command1');
    await waitForScreen(p, 'FormMenu');
    const menu = await table(p);
    const entries = menu.controls.filter((c) => c.kind === 'button' && c.name !== 'Command1');
    assert.equal(entries.length > 0, true);
    for (const entry of entries) {
      await t.test(entry.caption.trim(), async () => {
        await click(p, entry);
        await p.waitForFunction(() => document.documentElement.dataset.screen !== 'FormMenu');
        const name = await screenName(p);
        try {
          assert.deepEqual(await differences(p), [], `${name} drawn as its table`);
          const drill = new Drill(p);
          await drill.answer();
          assert.ok(drill.heard.wrong > 0, `${name}: a wrong answer heard`);
          assert.ok(drill.heard.right > 0, `${name}: a right answer heard`);
          assert.deepEqual(await differences(p), [], `${name} after the answers`);
        } finally {
          await p.screenshot({ path: `${SHOTS}/${name}.png` });
          await menuCommand(p, 'Esci');
          assert.equal(await answerDialog(p, 'Sì'), 'Vuoi tornare al menù?');
          await waitForScreen(p, 'FormMenu');
        }
      });
    }
    assert.deepEqual(p.problems, []);
    await p.close();
  });
});
