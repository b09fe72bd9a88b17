// Away from a network: the page opened once from the server keeps working
// after the server stops (its service worker's copy), and the one-file page
// works opened from a file:// address.

import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { after, before, test } from 'node:test';
import { click, launch, openPage, SITE, startServer, waitForScreen } from './harness.mjs';

const PORT = 8769;
let browser;

before(async () => {
  browser = await launch();
});
after(async () => {
  await browser?.close();
});

test('after the server stops, the page opened before still works', async () => {
  const { server, origin } = await startServer(PORT);
  const page = await openPage(browser, origin);
  // The worker is installed after the first paint and takes the page over.
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
  server.closeAllConnections?.();
  await new Promise((done) => server.close(done));
  page.problems.length = 0;
  await page.reload();
  await page.waitForSelector('html[data-ready="true"]');
  await click(page, 'Command1');
  await waitForScreen(page, 'FormMenu');
  assert.deepEqual(page.problems.filter((p) => !p.startsWith('request failed')), []);
  await page.close();
});

test('the one-file page works from a file:// address', async () => {
  const file = resolve(join(SITE, '..', 'quorina.html'));
  assert.ok(existsSync(file), `${file} built`);
  const page = await browser.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(e.message));
  page.on('console', (m) => m.type() === 'error' && problems.push(m.text()));
  page.on('request', (r) => {
    if (!/^(file|data|blob):/.test(r.url())) problems.push(`request: ${r.url()}`);
  });
  await page.setViewport({ width: 1366, height: 768 });
  await page.goto(`file://${file}`);
  await page.waitForSelector('html[data-ready="true"]');
  await click(page, 'Command1');
  await waitForScreen(page, 'FormMenu');
  const fonts = await page.evaluate(async () => {
    await document.fonts.ready;
    return [...document.fonts].filter((f) => f.status === 'loaded').length;
  });
  assert.ok(fonts >= 1, 'the design\'s font came with the page');
  assert.deepEqual(problems, []);
  await page.close();
});

