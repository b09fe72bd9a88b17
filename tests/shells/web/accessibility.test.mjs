// What assistive technologies get, read through the DevTools protocol's
// Accessibility domain: every control the child can reach with its Italian
// name and role from the core, and the core's announcement in the one live
// region after an answer, said again when repeated.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { click, key, openExercise, openPage, table, siteAndBrowser } from './harness.mjs';

const PORT = 8766;
const site = siteAndBrowser(PORT);

const ROLES = { button: 'button', radio: 'radio', textbox: 'textbox', img: 'image', group: 'group' };

// Each node of the page's accessibility tree with its name, role and, for
// controls, the key of the element it stands for.
async function axTree(page) {
  const session = await page.createCDPSession();
  await session.send('DOM.enable');
  await session.send('Accessibility.enable');
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  const result = [];
  for (const node of nodes) {
    let control = null;
    if (node.backendDOMNodeId) {
      const { object } = await session.send('DOM.resolveNode', { backendNodeId: node.backendDOMNodeId });
      if (object?.objectId) {
        const { result: value } = await session.send('Runtime.callFunctionOn', {
          objectId: object.objectId,
          functionDeclaration: 'function() { return this.dataset?.control ?? null; }',
          returnByValue: true,
        });
        control = value.value;
      }
    }
    result.push({ role: node.role?.value, name: node.name?.value ?? '', ignored: node.ignored, control });
  }
  await session.detach();
  return result;
}

async function checkNamesAndRoles(page) {
  const t = await table(page);
  const tree = await axTree(page);
  const reachable = t.controls.filter((c) => c.focusable && c.shown);
  assert.ok(reachable.length > 0);
  for (const c of reachable) {
    const node = tree.find((n) => n.control === key(c) && !n.ignored);
    assert.ok(node, `${key(c)} is in the tree`);
    assert.ok(c.accessibleName.length > 0, `${key(c)} has a name in the table`);
    // A name is heard with its blanks run together.
    assert.equal(node.name, c.accessibleName.replace(/\s+/g, ' '), `${key(c)}: its name`);
    assert.equal(node.role, ROLES[c.role] ?? c.role, `${key(c)}: its role`);
  }
}

test('the title screen and the menu: names and roles from the core', async () => {
  const page = await openPage(site.browser, site.origin);
  await checkNamesAndRoles(page);
  await click(page, 'Command1');
  await page.waitForFunction(() => document.documentElement.dataset.screen === 'FormMenu');
  await checkNamesAndRoles(page);
  const tree = await axTree(page);
  const comparison = tree.find((n) => n.control === 'Command13');
  assert.equal(comparison.name, 'maggiore, minore, uguale', 'the signs said in words');
  await page.close();
});

test('an answer is announced in the live region, and a repeated sentence again', async () => {
  const page = await openPage(site.browser, site.origin);
  await openExercise(page, 'Command6'); // write the number in digits
  await checkNamesAndRoles(page);
  const liveText = async () => {
    const tree = await axTree(page);
    const region = tree.filter((n) => n.role === 'status');
    assert.equal(region.length, 1, 'one live region');
    return page.evaluate(() => document.getElementById('announcer').textContent);
  };
  const nodeOf = () => page.evaluate(() => document.getElementById('announcer').firstChild);
  await click(page, 'Text1');
  await page.keyboard.type('99');
  await page.keyboard.press('Enter');
  const t = await table(page);
  const said = await liveText();
  assert.equal(said, t.announcement.trim());
  assert.match(said, /[a-z]/i);
  const first = await nodeOf();
  await page.evaluate(() => document.querySelector('[data-control="Text1"]').select());
  await page.keyboard.type('99');
  await page.keyboard.press('Enter');
  const again = await liveText();
  const second = await nodeOf();
  assert.equal(again, (await table(page)).announcement.trim());
  assert.equal(await page.evaluate((a, b) => a === b, first, second), false, 'said again as a new line');
  await page.close();
});
