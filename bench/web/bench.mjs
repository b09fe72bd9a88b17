// The browser version's figures (a benchmark, not a test: it prints, it
// asserts nothing). In Debian's headless Chromium, against twins measured in
// the same run, interleaved:
//   - bytes on the wire (as served, gzip) before the title screen shows, and in all;
//   - time from navigation to the title screen, as a ratio to a bare page
//     with one label and to a page of plain DOM elements at the same places
//     with the same captions;
//   - each screen change (title to menu, menu to each exercise, back), as a
//     ratio to the same change made on plain DOM elements.
// Run after scripts/web.sh --build-only:
//   (cd tests/shells/web && npm ci) && node bench/web/bench.mjs [rounds]

import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  answerDialog, click, launch, openPage, startServer, table, waitForScreen,
} from '../../tests/shells/web/harness.mjs';
import { serve } from '../../src/shells/web/tools/serve.mjs';

const ROUNDS = Number(process.argv[2] ?? 5);
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

// A page that draws given elements at given places when asked, and times
// from the ask to the next frame: the plain-DOM twin of a screen.
const TWIN = `<!doctype html><html><head><meta charset="utf-8"><title>twin</title>
<script type="module" src="twin.js"></script></head><body style="margin:0"><div id="app"></div></body></html>`;
const TWIN_JS = `
const app = document.getElementById('app');
window.drawTwin = (items) => new Promise((done) => {
  const start = performance.now();
  app.replaceChildren(...items.map(([x, y, w, h, text, size]) => {
    const el = document.createElement('div');
    el.textContent = text;
    Object.assign(el.style, { position: 'absolute', left: x + 'px', top: y + 'px', width: w + 'px',
      height: h + 'px', fontSize: size + 'px', fontFamily: 'sans-serif', fontWeight: 'bold' });
    return el;
  }));
  requestAnimationFrame(() => setTimeout(() => done(performance.now() - start)));
});
window.drawTwin(JSON.parse(decodeURIComponent(location.hash.slice(1)) || '[]')).then((ms) => {
  document.documentElement.dataset.ready = 'true';
  window.firstDraw = ms;
});`;

function twinItems(t, width, height) {
  const k = Math.min(width / t.width, height / t.height);
  return t.controls.filter((c) => c.visible && c.kind !== 'line')
    .map((c) => [c.at[0] * k, c.at[1] * k, c.at[2] * k, c.at[3] * k, c.caption, c.font.points * 20 * k]);
}

// Bytes of what was fetched before the title screen showed (the page marks
// that moment), and of everything once the page is still (sounds, later
// fonts, the offline copy), as the browser counts them on the wire.
async function bytesOnTheWire(browser, origin) {
  const page = await browser.newPage();
  await page.setCacheEnabled(false);
  await page.setViewport({ width: 1366, height: 768 });
  await page.goto(origin + '/');
  await page.waitForSelector('html[data-ready="true"]');
  await new Promise((r) => setTimeout(r, 3000));
  const bytes = await page.evaluate(() => {
    const title = performance.getEntriesByName('quorina-title')[0].startTime;
    const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
    const sum = (list) => list.reduce((total, e) => total + e.transferSize, 0);
    return { beforeTitle: sum(entries.filter((e) => e.responseEnd <= title)), all: sum(entries) };
  });
  await page.close();
  return bytes;
}

async function timeToTitle(browser, url, readySelector = 'html[data-ready="true"]') {
  const page = await browser.newPage();
  await page.setViewport({ width: 1366, height: 768 });
  const start = performance.now();
  await page.goto(url);
  await page.waitForSelector(readySelector);
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r))));
  const ms = performance.now() - start;
  await page.close();
  return ms;
}

// One input on the page, timed inside the page from the press to the frame after the change.
async function timedChange(page, press) {
  await page.evaluate(() => {
    window.changeStart = 0;
    addEventListener('pointerdown', () => (window.changeStart = performance.now()), { once: true, capture: true });
  });
  const before = await page.evaluate(() => window.quorina.serial());
  await press();
  await page.waitForFunction((s) => window.quorina.serial() !== s, {}, before);
  return page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(() =>
    r(performance.now() - window.changeStart)))));
}

const { server, origin } = await startServer(0);
const twinFolder = mkdtempSync(join(tmpdir(), 'quorina-twin-'));
writeFileSync(join(twinFolder, 'index.html'), TWIN);
writeFileSync(join(twinFolder, 'twin.js'), TWIN_JS);
const twinServer = await serve(twinFolder, 0);
const twinOrigin = `http://127.0.0.1:${twinServer.address().port}`;
const browser = await launch();
try {
  const wire = await bytesOnTheWire(browser, origin);
  console.log(`bytes on the wire (gzip): ${(wire.beforeTitle / 1024).toFixed(1)} kB before the title screen, ` +
    `${(wire.all / 1024).toFixed(1)} kB in all`);

  // The title screen's twin: its controls as plain elements.
  const probe = await openPage(browser, origin);
  const title = await table(probe);
  await probe.close();
  const oneLabel = encodeURIComponent(JSON.stringify([[10, 10, 200, 40, 'Quorina', 24]]));
  const sameTitle = encodeURIComponent(JSON.stringify(twinItems(title, 1366, 768)));
  const load = { quorina: [], label: [], twin: [] };
  for (let round = 0; round < ROUNDS; round += 1) {
    load.label.push(await timeToTitle(browser, `${twinOrigin}/#${oneLabel}`));
    load.quorina.push(await timeToTitle(browser, `${origin}/`));
    load.twin.push(await timeToTitle(browser, `${twinOrigin}/#${sameTitle}`));
  }
  const q = median(load.quorina);
  console.log(`navigation to the title screen: ${q.toFixed(0)} ms; ` +
    `${(q / median(load.label)).toFixed(2)}x a page of one label, ${(q / median(load.twin)).toFixed(2)}x its plain twin`);

  // Screen changes, each beside the same change drawn as plain elements.
  const page = await openPage(browser, origin);
  const twin = await browser.newPage();
  await twin.setViewport({ width: 1366, height: 768 });
  await twin.goto(`${twinOrigin}/#`);
  await twin.waitForSelector('html[data-ready="true"]');
  const ratios = [];
  // A page behind another gets no frames: each is brought to the front to be timed.
  const change = async (name, press) => {
    await page.bringToFront();
    const ms = await timedChange(page, press);
    const items = twinItems(await table(page), 1366, 768);
    await twin.bringToFront();
    const bare = await twin.evaluate((i) => window.drawTwin(i), items);
    await page.bringToFront();
    ratios.push(ms / bare);
    console.log(`  ${name.padEnd(34)} ${ms.toFixed(1).padStart(7)} ms  ${(ms / bare).toFixed(2)}x its twin`);
  };
  console.log('screen changes (press to next frame):');
  await change('title -> menu', () => click(page, 'Command1'));
  const entries = (await table(page)).controls.filter((c) => c.kind === 'button' && c.name !== 'Command1');
  for (const entry of entries) {
    await change(`menu -> ${entry.caption.trim()}`.slice(0, 34), () => click(page, entry));
    const items = await page.$$('.menu-bar [role^="menuitem"]');
    for (const item of items)
      if ((await item.evaluate((e) => e.textContent.trim())) === 'Esci') {
        await item.click();
        await answerDialog(page, 'Sì');
        break;
      }
    await waitForScreen(page, 'FormMenu');
  }
  console.log(`screen changes: median ${median(ratios).toFixed(2)}x, worst ${Math.max(...ratios).toFixed(2)}x their twins`);
} finally {
  await browser.close();
  server.close();
  twinServer.close();
}
