// The page of the screen in front: its title strip and menu bar, then the
// design scaled into the room left, one element per control. After every
// event it is brought in step with the core's table.

import { canFocus, keyOf, makeControl, syncControl } from './controls.js';
import { MenuBar } from './menu.js';
import { cssColor, fit } from './scale.js';

const TITLE_TEXT = 0, MENU_TEXT = 1, MESSAGE_TEXT = 2; // the core's display texts
const DESKTOP_TEXT_PIXELS = 16; // the browser's own text

export class Page {
  constructor(root, core, handlers) {
    this.root = root;
    this.core = core;
    this.handlers = handlers; // { menu(name), say(sentence) }
    this.serial = 0;
    this.table = null;
    this.elements = new Map();
    this.focusRequests = 0;
    this.announcements = 0;
  }

  // A new screen in front: a fresh page. The same one: brought in step.
  show(table, serial) {
    const fresh = serial !== this.serial;
    if (fresh) this.build(table, serial);
    this.table = table;
    this.sync(fresh);
    return fresh;
  }

  build(table, serial) {
    this.serial = serial;
    this.focusRequests = 0;
    this.announcements = 0;
    this.root.replaceChildren();
    this.elements.clear();
    this.root.dataset.screen = table.name;
    this.titleStrip = null;
    if (table.border !== 'none') {
      this.titleStrip = document.createElement('div');
      this.titleStrip.className = 'title-strip';
      this.titleStrip.setAttribute('aria-hidden', 'true');
      this.root.append(this.titleStrip);
    }
    this.menuBar = table.menu.length
      ? new MenuBar(this.root, (name) => this.handlers.menu(name), (sentence) => this.handlers.say(sentence))
      : null;
    this.canvas = document.createElement('div');
    this.canvas.className = 'canvas';
    this.canvas.setAttribute('role', 'main');
    this.root.append(this.canvas);
    this.design = document.createElement('div');
    this.design.className = 'design';
    this.canvas.append(this.design);
    // The bands measured while the page holds nothing else, which costs little.
    this.bands = null;
    this.table = table;
    this.syncBands();
    this.layout();
    table.controls.forEach((c, row) => {
      const el = makeControl(c);
      el.row = row;
      this.elements.set(keyOf(c), el);
    });
    // Controls in a frame live in the frame's element, placed from its corner.
    table.controls.forEach((c, row) => {
      const el = this.elements.get(keyOf(c));
      const holder = c.parent ? this.elements.get(c.parent) : null;
      (holder && holder.classList.contains('frame') ? holder : this.design).append(el);
      // Labels, shapes, lines and pictures under the rest; a later row over an earlier one.
      const light = ['label', 'shape', 'line', 'picture'].includes(c.kind);
      el.style.zIndex = String((light ? 0 : table.controls.length) + row + 1);
    });
    this.scale = null;
  }

  syncBands() {
    const t = this.table;
    if (this.titleStrip) this.titleStrip.textContent = t.title;
    if (this.menuBar) this.menuBar.sync(t.menu);
  }

  // The height of the title strip and menu bar. Reading it makes the browser
  // lay the page out there and then, so it is read again only when what it
  // depends on changes: the window's size, whether there is a title, the menu.
  bandsHeight() {
    const key = [window.innerWidth, window.innerHeight, Boolean(this.titleStrip?.textContent), this.menuBar?.signature]
      .join(' ');
    if (this.bands?.key !== key) {
      let height = 0;
      if (this.titleStrip) height += this.titleStrip.offsetHeight;
      if (this.menuBar) height += this.menuBar.element.offsetHeight;
      this.bands = { key, height };
    }
    return this.bands.height;
  }

  elementOf(control) {
    return this.elements.get(keyOf(control));
  }

  control(key) {
    return this.elements.get(key)?.control;
  }

  layout() {
    const t = this.table;
    const width = window.innerWidth;
    const height = window.innerHeight;
    const rootStyle = document.documentElement.style;
    const text = (which) => `${this.core.displayText(which, width, height, DESKTOP_TEXT_PIXELS)}px`;
    rootStyle.setProperty('--title-font', text(TITLE_TEXT));
    rootStyle.setProperty('--band-font', text(MENU_TEXT));
    rootStyle.setProperty('--message-font', text(MESSAGE_TEXT));
    rootStyle.setProperty('--focus-breadth', `${this.core.focusBreadth(height, width, height)}px`);
    const top = this.bandsHeight();
    Object.assign(this.canvas.style, { top: `${top}px`, height: `${Math.max(0, height - top)}px` });
    const scale = fit(this.core, width, Math.max(0, height - top), t.width, t.height);
    Object.assign(this.design.style, {
      left: `${scale.left}px`, top: `${scale.top}px`, width: `${scale.width}px`, height: `${scale.height}px`,
    });
    const changed = !this.scale || this.scale.k !== scale.k;
    this.scale = scale;
    return changed;
  }

  // `rescaled`: the window changed size since the last layout.
  sync(fresh, rescaled = false) {
    const t = this.table;
    const background = cssColor(t.background);
    document.documentElement.style.background = background;
    this.canvas.style.background = background;
    this.syncBands();
    document.title = t.title.trim() || t.spokenName || 'Quorina';
    this.canvas.setAttribute('aria-label', t.spokenName);
    const relayout = this.layout() || fresh || rescaled;
    const frames = new Map(t.controls.filter((c) => c.kind === 'frame').map((c) => [c.name, c.at]));
    const windowHeight = window.innerHeight;
    const context = {
      scale: this.scale,
      focusBreadth: (w, h) => this.core.focusBreadth(windowHeight, w, h),
      buttonRoom: (...size) => this.core.buttonRoom(...size),
      relayout,
      background: t.background,
      frameAt: (c) => (c.parent && frames.has(c.parent) ? frames.get(c.parent) : null),
    };
    const focused = this.focusedControl();
    for (const c of t.controls) syncControl(this.elementOf(c), c, context);
    this.syncFocus(focused && !canFocus(focused.control));
  }

  relayout() {
    if (!this.table) return;
    if (this.layout()) this.sync(false, true);
  }

  // A font has arrived: captions fitted in another are fitted again.
  refit() {
    if (this.table) this.sync(false);
  }

  // The control element holding the keyboard, if it is on this page.
  focusedControl() {
    const active = document.activeElement;
    return active && active.control && this.design.contains(active) ? active : null;
  }

  tabStops() {
    return this.table.tabStops.map((key) => this.elements.get(key)).filter(Boolean);
  }

  syncFocus(focusWentDark) {
    const t = this.table;
    if (t.focusRequests !== this.focusRequests) {
      this.focusRequests = t.focusRequests;
      const asked = t.focus.name ? this.elements.get(keyOf(t.focus)) : null;
      if (asked && canFocus(asked.control) && !asked.hidden) {
        this.focus(asked);
        return;
      }
    }
    if (focusWentDark) this.focusFirst();
    this.settleFocus();
  }

  focus(el) {
    if (document.querySelector('dialog[open]')) return;
    el.focus({ preventScroll: true });
  }

  // Where the core says the keyboard starts.
  focusFirst() {
    const start = this.table.startingFocus;
    const el = start ? this.elements.get(keyOf(start)) : null;
    if (el && canFocus(el.control)) this.focus(el);
  }

  settleFocus() {
    if (this.menuBar?.element.contains(document.activeElement)) return;
    const focused = this.focusedControl();
    if (!focused || !canFocus(focused.control)) this.focusFirst();
  }

  // Tab and Shift+Tab follow the core's order of stops, round and round.
  tab(forward) {
    const stops = this.tabStops();
    if (!stops.length) return;
    const at = stops.indexOf(this.focusedControl());
    let next;
    if (at < 0) next = forward ? stops[0] : stops[stops.length - 1];
    else next = stops[(at + (forward ? 1 : stops.length - 1)) % stops.length];
    this.focus(next);
  }

  // The announcement of the last event, when there is a new one. As a page
  // arrives, what the screen reader reads of the window and of the control
  // the focus lands on is not said twice.
  newAnnouncement(fresh) {
    const t = this.table;
    if (t.announcementSerial === this.announcements) return null;
    this.announcements = t.announcementSerial;
    return fresh ? t.leftOnArrival : t.announcement.trim();
  }
}
