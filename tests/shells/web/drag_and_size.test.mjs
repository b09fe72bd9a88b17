// A drag on reach-a-number with the mouse and with a finger, and the design
// scaled by one factor to any window, rescaled when the window changes.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { drag } from './drill.mjs';
import { key, openExercise, openPage, settled, table, siteAndBrowser } from './harness.mjs';

const PORT = 8767;
const site = siteAndBrowser(PORT);

const onStrip = (t) => t.controls.filter((c) => c.draggable && c.accessibleName.includes('striscia')).length;

describe('reach-a-number: a square dragged onto the strip and back into the bin', () => {
  for (const [way, options] of [['mouse', {}], ['touch', { touch: true, width: 1280, height: 800 }]]) {
    test(way, async () => {
      const page = await openPage(site.browser, site.origin, options);
      await openExercise(page, 'Command27');
      // One square at least in the bin (the strip may start full).
      const full = (await table(page)).controls.find((c) => c.draggable && c.accessibleName.includes('striscia'));
      if (full) await drag(page, full, 'Image1', { touch: options.touch, across: 0.9 });
      const t = await table(page);
      const before = onStrip(t);
      const pile = t.controls.find((c) => c.draggable && !c.accessibleName.includes('striscia'));
      assert.ok(pile, 'a square in the bin');
      // At the strip's far end and beside the bin's pile: places no square covers.
      await drag(page, pile, 'picture1', { touch: options.touch, across: 0.97 });
      const moved = await table(page);
      assert.equal(onStrip(moved), before + 1, 'one more on the strip');
      assert.match(moved.announcement, /striscia/);
      // The pile's top square went, whichever of the pile it was.
      const square = moved.controls.find((c) => c.draggable && c.accessibleName.includes('striscia') &&
        !t.controls.find((o) => key(o) === key(c)).accessibleName.includes('striscia'));
      await drag(page, square, 'Image1', { touch: options.touch, across: 0.9 });
      assert.equal(onStrip(await table(page)), before, 'back in the bin');
      // A drop on nothing that takes it leaves the square where it was.
      await drag(page, pile, 'EtichettaNumero', { touch: options.touch });
      assert.equal(onStrip(await table(page)), before);
      assert.equal(await page.$('.drag-ghost'), null, 'no ghost left behind');
      assert.deepEqual(page.problems, []);
      await page.close();
    });
  }
});

// Where the page puts a control, against the design scaled into the window.
async function placement(page, control) {
  return page.evaluate((k) => {
    const t = window.quorina.table();
    const c = t.controls.find((r) => (r.index >= 0 ? `${r.name}(${r.index})` : r.name) === k);
    const room = document.querySelector('.canvas').getBoundingClientRect();
    const scale = Math.min(room.width / t.width, room.height / t.height);
    const left = room.left + Math.floor((room.width - Math.round(t.width * scale)) / 2);
    const top = room.top + Math.floor((room.height - Math.round(t.height * scale)) / 2);
    const r = document.querySelector(`[data-control="${k}"]`).getBoundingClientRect();
    const [x, y, w, h] = c.at;
    return {
      expected: [left + x * scale, top + y * scale, w * scale, h * scale],
      actual: [r.left, r.top, r.width, r.height],
      font: parseFloat(getComputedStyle(document.querySelector(`[data-control="${k}"]`)).fontSize),
      expectedFont: c.font.points * 20 * scale,
    };
  }, control);
}

test('one scale for every window size, rescaled when the window changes', async () => {
  const page = await openPage(site.browser, site.origin);
  for (const [width, height] of [[1366, 768], [1920, 1080], [3840, 2160], [1280, 800], [800, 1280]]) {
    await page.setViewport({ width, height });
    await page.waitForFunction((w) => document.querySelector('.canvas').getBoundingClientRect().width === w, {}, width);
    // The page lays itself out again on the resize event, which comes with the next frame.
    await settled(page);
    for (const control of ['Command1', 'Label2(0)']) {
      const { expected, actual, font, expectedFont } = await placement(page, control);
      expected.forEach((v, i) => assert.ok(Math.abs(v - actual[i]) <= 1.5, `${control} at ${width}x${height}: ${actual} for ${expected}`));
      assert.ok(Math.abs(font - expectedFont) <= 1, `${control}'s font at ${width}x${height}`);
    }
  }
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('a tablet turned upright keeps the bands on the page: every command within reach, the title whole', async () => {
  const page = await openPage(site.browser, site.origin, { touch: true, width: 1280, height: 800 });
  // The ordering drill has the longest menu bar: its own two commands besides the three of every exercise.
  await openExercise(page, 'Command12');
  await page.setViewport({ width: 800, height: 1280, hasTouch: true });
  await page.waitForFunction(() => document.querySelector('.canvas').getBoundingClientRect().width === 800);
  await settled(page);
  const bands = await page.evaluate(() => ({
    commands: [...document.querySelectorAll('.menu-bar [role^="menuitem"]')].map((b) => {
      const r = b.getBoundingClientRect();
      const text = document.createRange();
      text.selectNodeContents(b);
      const lines = new Set([...text.getClientRects()].map((line) => Math.round(line.top))).size;
      return { caption: b.textContent.trim(), left: r.left, right: r.right, lines };
    }),
    title: (({ scrollWidth, clientWidth }) => ({ scrollWidth, clientWidth }))(document.querySelector('.title-strip')),
  }));
  assert.equal(bands.commands.length, 5);
  for (const c of bands.commands) {
    assert.ok(c.left >= 0 && c.right <= 800, `"${c.caption}" on the page: ${c.left}–${c.right}`);
    assert.equal(c.lines, 1, `"${c.caption}" on one line`);
  }
  assert.ok(bands.title.scrollWidth <= bands.title.clientWidth, `the title whole: ${JSON.stringify(bands.title)}`);
  // And the adult's "Esci" answers a tap.
  const esci = await page.$('.menu-bar [data-menu="mnuEsci"]');
  const box = await esci.boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  await page.waitForSelector('dialog.message[open]');
  assert.deepEqual(page.problems, []);
  await page.close();
});
