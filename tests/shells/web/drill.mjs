// Answers any exercise as a child might, through real input, without knowing
// the screen: a typed screen gets a wrong number, then the numbers 0 to 20 in
// digits and in words; the others get a click on each control that takes
// input, then, where an answer is built, one control pressed again and again
// with the control that judged in between; the squares of reach-a-number are
// dragged. The verdict is heard: a right or a wrong sound.

import { centre, click, element, key, table } from './harness.mjs';

const WORDS = ['zero', 'uno', 'due', 'tre', 'quattro', 'cinque', 'sei', 'sette', 'otto', 'nove', 'dieci',
  'undici', 'dodici', 'tredici', 'quattordici', 'quindici', 'sedici', 'diciassette', 'diciotto',
  'diciannove', 'venti'];

export const sounds = (page) =>
  page.evaluate(() => ({
    count: Number(document.documentElement.dataset.sounds ?? 0),
    last: document.documentElement.dataset.lastSound ?? '',
  }));

// Runs the input and says what was heard after it: 'right', 'wrong' or null.
export async function verdictOf(page, input) {
  const before = await sounds(page);
  await input();
  const after = await sounds(page);
  if (after.count === before.count) return null;
  return after.last === 'no' ? 'wrong' : 'right';
}

export class Drill {
  constructor(page) {
    this.page = page;
    this.heard = { right: 0, wrong: 0 };
  }

  record(verdict) {
    if (verdict) this.heard[verdict] += 1;
    return verdict;
  }

  async attempt(input) {
    return this.record(await verdictOf(this.page, input));
  }

  // Answers until a right answer and a wrong one have both been heard.
  async answer() {
    const t = await table(this.page);
    const box = t.controls.find((c) => c.kind === 'textbox' && c.takesInput);
    if (box) return this.byTyping(box);
    if (t.controls.some((c) => c.draggable && c.takesInput)) return this.byDragging();
    if (t.controls.some((c) => c.name === 'ComandoNumero')) return this.byOrdering();
    return this.byClicking();
  }

  done() {
    return this.heard.right > 0 && this.heard.wrong > 0;
  }

  async byTyping(box) {
    const texts = ['99', ...WORDS.map((_, n) => String(n)), ...WORDS];
    for (const text of texts) {
      if (this.done()) return;
      const row = (await table(this.page)).controls.find((c) => key(c) === key(box));
      if (!row.takesInput) await this.next();
      await click(this.page, box);
      await this.page.keyboard.down('Control');
      await this.page.keyboard.press('KeyA');
      await this.page.keyboard.up('Control');
      await this.page.keyboard.type(text);
      const verdict = await this.attempt(() => this.page.keyboard.press('Enter'));
      if (verdict === 'right' && !this.done()) await this.next();
    }
  }

  // "avanti", when the screen waits for it.
  async next() {
    const avanti = (await table(this.page)).controls.find((c) => c.name === 'BottoneAvanti');
    if (avanti?.takesInput) await click(this.page, avanti);
  }

  answerControls(t) {
    return t.controls.filter((c) => ['button', 'label', 'picture', 'option'].includes(c.kind) && c.takesInput &&
      c.name !== 'BottoneAvanti' && !c.name.startsWith('ComandoIcona') && !c.decorative);
  }

  async byClicking() {
    const judges = [], others = [];
    for (const c of this.answerControls(await table(this.page))) {
      if (this.done()) return;
      const row = (await table(this.page)).controls.find((r) => key(r) === key(c));
      if (!row?.takesInput) await this.next();
      if (!(await table(this.page)).controls.find((r) => key(r) === key(c))?.takesInput) continue;
      const verdict = await this.attempt(() => click(this.page, c));
      if (verdict) judges.push(c);
      else if (c.kind === 'button') others.push(c);
    }
    if (this.done() || !judges.length) return;
    // Building: one control again and again, judged after each press, from
    // the state each other control leaves behind.
    for (let first = 0; first <= others.length; first += 1) {
      for (const adder of others) {
        await this.next();
        if (first < others.length) await click(this.page, others[first]);
        for (let k = 0; k < 12 && !this.done(); k += 1) {
          await click(this.page, adder);
          if ((await this.attempt(() => click(this.page, judges[0]))) === 'right') await this.next();
        }
        if (this.done()) return;
      }
    }
  }

  // Ordering: the numbers in the order the title asks for, once from the wrong end.
  async byOrdering() {
    for (let round = 0; round < 4 && !this.done(); round += 1) {
      await this.next();
      const t = await table(this.page);
      const up = /dal minore/i.test(t.title);
      const numbers = t.controls
        .filter((c) => c.name === 'ComandoNumero' && c.takesInput)
        .sort((a, b) => (Number(a.caption) - Number(b.caption)) * (up ? 1 : -1));
      const order = this.heard.wrong === 0 ? [...numbers].reverse() : numbers;
      for (const number of order) {
        const row = (await table(this.page)).controls.find((c) => key(c) === key(number));
        if (row.takesInput) await this.attempt(() => click(this.page, number));
      }
    }
  }

  // Reach-a-number: squares dragged between the pile and the strip, "Conferma" after each.
  async byDragging() {
    const confirm = async () => {
      const verdict = await this.attempt(() => click(this.page, 'BottoneConferma'));
      if (verdict === 'right' && !this.done()) await this.next();
    };
    await confirm();
    for (let round = 0; round < 2 && !this.done(); round += 1) {
      const squares = (await table(this.page)).controls.filter((c) => c.draggable);
      for (const square of squares) {
        const on = (await table(this.page)).controls.find((c) => key(c) === key(square));
        // Beside the pile, which covers the bin's middle.
        if (on.accessibleName.includes('striscia')) await drag(this.page, square, 'Image1', { across: 0.9 });
      }
      for (let n = 0; n < squares.length && !this.done(); n += 1) {
        // Whichever square lies on top of the pile now.
        const pile = (await table(this.page)).controls.find((c) => c.draggable && !c.accessibleName.includes('striscia'));
        if (!pile) break;
        // At the strip's far end, which no square covers.
        await drag(this.page, pile, 'picture1', { across: 0.97 });
        await confirm();
      }
    }
  }
}

// Presses on a control, moves in steps and lets go over another (at its
// middle, or `across` its width), with the mouse or a finger.
export async function drag(page, from, to, { touch = false, across = 0.5 } = {}) {
  const a = await centre(page, from);
  const b = await pointIn(page, to, across);
  if (touch) {
    const session = await page.createCDPSession();
    const point = (p) => [{ x: p.x, y: p.y, id: 1 }];
    await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(a) });
    for (let i = 1; i <= 5; i += 1) {
      const p = { x: a.x + ((b.x - a.x) * i) / 5, y: a.y + ((b.y - a.y) * i) / 5 };
      await session.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(p) });
    }
    await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await session.detach();
    return;
  }
  await page.mouse.move(a.x, a.y);
  await page.mouse.down();
  await page.mouse.move(b.x, b.y, { steps: 5 });
  await page.mouse.up();
}

async function pointIn(page, control, across) {
  const box = await (await element(page, control)).boundingBox();
  return { x: box.x + box.width * across, y: box.y + box.height / 2 };
}
