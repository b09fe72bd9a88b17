// A short soak: random mouse, touch and key input through the DevTools
// protocol, and after each input the same invariants as the desktop's soak:
// the score rises by at most one, the focus is on a shown control that takes
// input (or in the menu bar), and the page equals the core's table. The seed
// replays a run: QUORINA_SOAK_SEED=n QUORINA_SOAK_STEPS=m npm test. The test
// command keeps to one seed, so that a failure there replays; other seeds are
// run by hand.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { differences, key, openPage, settled, table, siteAndBrowser } from './harness.mjs';

const PORT = 8768;
const SEED = Number(process.env.QUORINA_SOAK_SEED ?? 1);
const STEPS = Number(process.env.QUORINA_SOAK_STEPS ?? 120);
const site = siteAndBrowser(PORT);

function random(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let z = state;
    z = Math.imul(z ^ (z >>> 15), z | 1);
    z ^= z + Math.imul(z ^ (z >>> 7), z | 61);
    return ((z ^ (z >>> 14)) >>> 0) / 4294967296;
  };
}

const KEYS = ['Tab', 'Enter', 'Space', 'Backspace', 'Delete', 'Minus', 'Equal', 'Digit1', 'Digit5', 'KeyA',
  'ArrowDown', 'ArrowRight', 'Escape'];

function scoreOf(t) {
  const count = (name) => Number(t?.controls.find((c) => c.name === name)?.caption.trim() ?? NaN);
  return { screen: t?.name, right: count('EtichettaEsatti'), wrong: count('EtichettaErrati') };
}

test(`random input keeps the shell's invariants (seed ${SEED}, ${STEPS} inputs)`, async () => {
  const page = await openPage(site.browser, site.origin, { touch: true, query: `?seed=${SEED}` });
  const pick = random(SEED);
  const choose = (list) => list[Math.floor(pick() * list.length)];
  let before = scoreOf(await table(page));
  for (let step = 0; step < STEPS; step += 1) {
    const t = await table(page);
    const shown = t.controls.filter((c) => c.shown && c.kind !== 'line');
    const target = shown.length ? choose(shown) : null;
    const box = target ? await (await page.$(`[data-control="${key(target)}"]`))?.boundingBox() : null;
    const point = box
      ? { x: box.x + box.width * (0.2 + 0.6 * pick()), y: box.y + box.height * (0.2 + 0.6 * pick()) }
      : { x: 1366 * pick(), y: 768 * pick() };
    const kind = choose(['click', 'click', 'tap', 'key', 'key', 'double', 'right']);
    const what = `step ${step} (seed ${SEED}): ${kind} ${target ? key(target) : ''} on ${t.name}`;
    if (kind === 'click') await page.mouse.click(point.x, point.y);
    else if (kind === 'double') await page.mouse.click(point.x, point.y, { clickCount: 2 });
    else if (kind === 'right') await page.mouse.click(point.x, point.y, { button: 'right' });
    else if (kind === 'tap') await page.touchscreen.tap(point.x, point.y);
    else await page.keyboard.press(choose(KEYS));
    await page.waitForFunction(() => window.quorina?.serial() > 0, { timeout: 5000 });
    // The input's last events (a double click's second press) are handled
    // before the page is looked at.
    await settled(page);
    const now = scoreOf(await table(page));
    if (now.screen === before.screen && Number.isFinite(now.right)) {
      const rise = now.right + now.wrong - (before.right + before.wrong);
      assert.ok(rise <= 1, `${what}: the score rose by ${rise}`);
    }
    before = now;
    assert.deepEqual(await differences(page), [], what);
    const focusValid = await page.evaluate(() => {
      const el = document.activeElement;
      if (document.querySelector('.menu-bar')?.contains(el)) return true;
      return Boolean(el?.control && !el.hidden && el.control.canFocus);
    });
    const anyStop = (await table(page)).tabStops.length > 0;
    if (anyStop) assert.ok(focusValid, `${what}: the focus on a control that takes input`);
  }
  assert.deepEqual(page.problems, []);
  await page.close();
});
