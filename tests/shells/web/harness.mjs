// Drives the built page in Debian's headless Chromium: a server of the site
// on a port of the tests' own, a browser with a fresh profile, and helpers
// that act as a child does (real clicks, taps and keys through the DevTools
// protocol) and read the core's table beside what the page shows.

import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before } from 'node:test';
import puppeteer from 'puppeteer-core';
import { serve } from '../../../src/shells/web/tools/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const SITE = resolve(process.env.QUORINA_SITE ?? join(here, '../../../build-web/site'));
const CHROMIUM = process.env.CHROMIUM ?? '/usr/bin/chromium';

export async function startServer(port = 0) {
  const server = await serve(SITE, port);
  return { server, origin: `http://127.0.0.1:${server.address().port}` };
}

export async function launch() {
  const profile = mkdtempSync(join(tmpdir(), 'quorina-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: [
      '--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
      '--autoplay-policy=no-user-gesture-required',
    ],
  });
  browser.once('disconnected', () => {
    try {
      rmSync(profile, { recursive: true, force: true, maxRetries: 5, retryDelay: 100 });
    } catch {
      // Chromium's last writes may race the removal; the temporary folder is all that is left
    }
  });
  return browser;
}

// A page of the site with its console errors and requests to anywhere else recorded.
export async function openPage(browser, origin, { width = 1366, height = 768, touch = false, query = '' } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, hasTouch: touch, isMobile: false });
  const problems = [];
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push(`console: ${m.text()}`);
  });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('request', (r) => {
    const url = r.url();
    if (!url.startsWith(origin) && !url.startsWith('data:') && !url.startsWith('blob:'))
      problems.push(`request elsewhere: ${url}`);
  });
  page.on('requestfailed', (r) => problems.push(`request failed: ${r.url()}`));
  await page.goto(`${origin}/${query}`);
  await page.waitForSelector('html[data-ready="true"]');
  page.problems = problems;
  return page;
}

export const table = (page) => page.evaluate(() => window.quorina.table());
// After two frames and a task: the page has drawn what the input's last
// events did, and put the keyboard back where a control lost it.
export const settled = (page) =>
  page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(done)))));
export const serial = (page) => page.evaluate(() => window.quorina.serial());
export const screenName = (page) => page.evaluate(() => document.documentElement.dataset.screen);

export async function waitForScreen(page, name) {
  await page.waitForFunction((n) => document.documentElement.dataset.screen === n, { timeout: 10000 }, name);
}

export const key = (c) => (typeof c === 'string' ? c : c.index >= 0 ? `${c.name}(${c.index})` : c.name);

export async function element(page, control) {
  const handle = await page.$(`[data-control="${key(control)}"]`);
  if (!handle) throw new Error(`no element for ${key(control)}`);
  return handle;
}

// The middle of the control's element, in the page's pixels.
export async function centre(page, control) {
  const box = await (await element(page, control)).boundingBox();
  if (!box) throw new Error(`${key(control)} is not shown`);
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

export async function click(page, control, options = {}) {
  const { x, y } = await centre(page, control);
  await page.mouse.click(x, y, options);
}

export async function tap(page, control) {
  const { x, y } = await centre(page, control);
  await page.touchscreen.tap(x, y);
}

// The control's row in the core's table.
export async function row(page, control) {
  const t = await table(page);
  return t.controls.find((c) => key(c) === key(control));
}

export async function focusedControl(page) {
  return page.evaluate(() => document.activeElement?.dataset?.control ?? null);
}

// Where the page differs from the core's table of the screen in front: each
// control's element, shown or hidden, its caption, text or check mark.
export function differences(page) {
  return page.evaluate(() => {
    const t = window.quorina.table();
    const found = [];
    // The characters the page's font holds; another would come from the device's font.
    const face = [...document.fonts].find((f) => f.family.includes('Quorina Sans'));
    const ranges = face.unicodeRange.split(',').map((r) => {
      const [from, to = from] = r.trim().slice(2).split('-').map((h) => parseInt(h, 16));
      return [from, to];
    });
    const inFont = (ch) => ch < ' ' || ranges.some(([from, to]) => ch.codePointAt(0) >= from && ch.codePointAt(0) <= to);
    if (document.documentElement.dataset.screen !== t.name) found.push(`screen ${t.name}`);
    for (const c of t.controls) {
      const name = c.index >= 0 ? `${c.name}(${c.index})` : c.name;
      const el = document.querySelector(`[data-control="${name}"]`);
      if (!el) {
        found.push(`${name}: no element`);
        continue;
      }
      if (el.hidden === c.visible) found.push(`${name}: hidden ${el.hidden}`);
      const text = {
        label: () => el.textContent,
        button: () => el.querySelector('.caption').textContent,
        textbox: () => el.value,
        option: () => el.textContent,
        frame: () => el.querySelector('.caption').textContent,
      }[c.kind]?.();
      if (text !== undefined && text !== c.caption) found.push(`${name}: "${text}" for "${c.caption}"`);
      for (const ch of text ?? '') if (!inFont(ch)) found.push(`${name}: "${ch}" is not in the page's font`);
      // A caption is made smaller rather than cut off, as on the desktop.
      const caption = c.kind === 'button' && c.visible ? el.querySelector('.caption') : null;
      if (caption && (caption.scrollHeight > caption.clientHeight + 1 || caption.scrollWidth > caption.clientWidth + 1))
        found.push(`${name}: "${c.caption}" does not fit its button`);
      if (['label', 'picture', 'textbox'].includes(c.kind) && el.classList.contains('bordered') !== c.border)
        found.push(`${name}: border`);
      if (c.kind === 'option' && el.getAttribute('aria-checked') !== String(c.checked))
        found.push(`${name}: checked`);
    }
    return found;
  });
}

// The menu bar's command with this caption, chosen with the mouse.
export async function menuCommand(page, caption) {
  const items = await page.$$('.menu-bar [role^="menuitem"]');
  for (const item of items) {
    if ((await item.evaluate((e) => e.textContent.trim())) === caption) {
      await item.click();
      return;
    }
  }
  throw new Error(`no menu command ${caption}`);
}

// The score as the exercise screen shows it: right and wrong answers.
export async function score(page) {
  const t = await table(page);
  const count = (name) => Number(t.controls.find((c) => c.name === name)?.caption.trim() ?? NaN);
  return { right: count('EtichettaEsatti'), wrong: count('EtichettaErrati') };
}

// From the title screen to the exercise behind the menu's button `entry`.
export async function openExercise(page, entry) {
  await click(page, 'Command1');
  await waitForScreen(page, 'FormMenu');
  await click(page, entry);
  await page.waitForFunction(() => document.documentElement.dataset.screen !== 'FormMenu');
}

export const answers = (s) => s.right + s.wrong;

// The page's dialog: its text, once it is open, and the button with this caption pressed.
export async function answerDialog(page, caption) {
  await page.waitForSelector('dialog.message[open]');
  const text = await page.$eval('dialog.message[open] p', (p) => p.textContent);
  const buttons = await page.$$('dialog.message[open] button');
  for (const b of buttons)
    if ((await b.evaluate((e) => e.textContent)) === caption) {
      await b.click();
      await page.waitForFunction(() => !document.querySelector('dialog.message[open]'));
      return text;
    }
  throw new Error(`no button ${caption} in the dialog`);
}

// For a test file: the site served on `port` and one browser, for all its tests.
export function siteAndBrowser(port) {
  const shared = { server: null, origin: '', browser: null };
  before(async () => {
    Object.assign(shared, await startServer(port));
    shared.browser = await launch();
  });
  after(async () => {
    await shared.browser?.close();
    shared.server?.close();
  });
  return shared;
}
