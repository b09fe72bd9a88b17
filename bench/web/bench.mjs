// The browser version's figures (a benchmark, not a test: it prints, it
// asserts nothing). In Debian's headless Chromium, against twins measured in
// the same run, interleaved:
//   - bytes on the wire (as served, gzip) before the title screen shows, and in all;
//   - time from navigation to the title screen, as a ratio to a bare page
//     with one label and to a page of plain DOM elements at the same places
//     with the same captions;
//   - each screen change (title to menu, menu to each exercise), as a ratio to
//     the same change made by a click on plain DOM elements.
// Run after scripts/web.sh --build-only:
//   (cd tests/shells/web && npm ci) && node bench/web/bench.mjs [rounds]

import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  answerDialog, centre, launch, menuCommand, openPage, startServer, table, waitForScreen,
} from '../../tests/shells/web/harness.mjs';
import { serve } from '../../src/shells/web/tools/serve.mjs';

const ROUNDS = Number(process.argv[2] ?? 5);
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

// A page that draws given elements at given places when asked, and times
// from the ask to the next frame: the plain-DOM twin of a screen. Armed with
// the elements of the next screen, it draws them on the next click, as the
// program changes screen on a click.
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
  document.documentElement.dataset.screen = String(Number(document.documentElement.dataset.screen ?? 0) + 1);
  requestAnimationFrame(() => setTimeout(() => done(performance.now() - start)));
});
let armed = [];
window.armTwin = (items) => (armed = items);
addEventListener('click', () => {
  // Full screen on the first press, as the program goes on "Avvio": the two then draw alike.
  if (!document.fullscreenElement) document.documentElement.requestFullscreen().catch(() => {});
  window.drawTwin(armed);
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

// One press on a page, timed inside it from the pointer going down to the
// frame after the page marked a new screen on its root, the same way for the
// program and its twin.
async function timedChange(page, press) {
  await page.evaluate(() => {
    window.changeEnd = new Promise((done) => {
      let start = 0;
      addEventListener('pointerdown', () => (start = performance.now()), { once: true, capture: true });
      const watch = new MutationObserver(() => {
        watch.disconnect();
        requestAnimationFrame(() => setTimeout(() => done(performance.now() - start)));
      });
      watch.observe(document.documentElement, { attributeFilter: ['data-screen'] });
    });
  });
  await press();
  return page.evaluate(() => window.changeEnd);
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

  // Screen changes, each beside the same change drawn as plain elements, over
  // ROUNDS visits to every exercise; the first visit is also given alone, as
  // it is the one that may wait for pictures and fonts.
  const page = await openPage(browser, origin);
  // A child looks at the title screen a moment before pressing "Avvio".
  await new Promise((r) => setTimeout(r, 1000));
  const twin = await browser.newPage();
  await twin.setViewport({ width: 1366, height: 768 });
  await twin.goto(`${twinOrigin}/#`);
  await twin.waitForSelector('html[data-ready="true"]');
  const times = new Map(); // change -> { quorina: [], twin: [] }
  // A page behind another gets no frames: each is brought to the front to be timed.
  const change = async (name, control) => {
    await page.bringToFront();
    const at = await centre(page, control);
    const ms = await timedChange(page, () => page.mouse.click(at.x, at.y));
    const items = twinItems(await table(page), 1366, 768);
    await twin.bringToFront();
    await twin.evaluate((i) => window.armTwin(i), items);
    const bare = await timedChange(twin, () => twin.mouse.click(at.x, at.y));
    await page.bringToFront();
    if (!times.has(name)) times.set(name, { quorina: [], twin: [] });
    times.get(name).quorina.push(ms);
    times.get(name).twin.push(bare);
  };
  await change('title -> menu', 'Command1');
  const entries = (await table(page)).controls.filter((c) => c.kind === 'button' && c.name !== 'Command1');
  for (let round = 0; round < ROUNDS; round += 1) {
    for (const entry of entries) {
      await change(`menu -> ${entry.caption.trim().slice(0, 24)} (${entry.name})`, entry);
      await menuCommand(page, 'Esci');
      await answerDialog(page, 'Sì');
      await waitForScreen(page, 'FormMenu');
    }
  }
  console.log(`screen changes (press to the frame after; median of ${ROUNDS} visits, and the first visit):`);
  const ratios = [], firsts = [];
  for (const [name, t] of times) {
    const ms = median(t.quorina), ratio = ms / median(t.twin), first = t.quorina[0] / t.twin[0];
    ratios.push(ratio);
    firsts.push(first);
    console.log(`  ${name.padEnd(43)} ${ms.toFixed(1).padStart(6)} ms  ${ratio.toFixed(2)}x its twin` +
      `   first ${t.quorina[0].toFixed(1).padStart(6)} ms  ${first.toFixed(2)}x`);
  }
  console.log(`screen changes: median ${median(ratios).toFixed(2)}x, worst ${Math.max(...ratios).toFixed(2)}x their twins; ` +
    `first visits: median ${median(firsts).toFixed(2)}x, worst ${Math.max(...firsts).toFixed(2)}x`);
} finally {
  await browser.close();
  server.close();
  twinServer.close();
}
