// The child's input, turned into the core's events: clicks, presses with
// their button, keys in a text box, drags of a label onto another control.
// One click, tap or key stroke is at most one answer: the second press of a
// double click, a key's repeats and a press that began on the page before
// are dropped, and so is anything aimed at a control that takes no input.

import { canFocus } from './controls.js';

const LEFT = 1, RIGHT = 2, MIDDLE = 4; // the screens' button codes
const ENTER = 13, BACKSPACE = 8;
const LONG_PRESS_MS = 600; // a finger held this long on a rod is a right press
const DRAG_GHOST_OPACITY = '0.6';
const MOVING_KEYS = new Set(['Tab', 'ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Home', 'End']);

const buttonCode = (button) => ({ 0: LEFT, 1: MIDDLE, 2: RIGHT })[button] ?? 0;

// A rod's press from the keyboard: "+" puts on, Delete, Backspace or "-" takes off; Space and Enter as "+".
function pressCodeOfKey(key) {
  if (key === '+' || key === ' ' || key === 'Enter') return LEFT;
  if (key === '-' || key === 'Delete' || key === 'Backspace') return RIGHT;
  return 0;
}

// The character a key types, as the core knows it, or null for keys that type nothing.
function typedCharacter(e) {
  if (e.ctrlKey || e.metaKey) return null;
  if (e.key === 'Backspace') return BACKSPACE;
  if (e.key === 'Enter') return ENTER;
  if (e.key.length !== 1) return null;
  const code = e.key.charCodeAt(0);
  return code < 0x20 || code === 0x7f ? null : code;
}

export class Input {
  constructor(app) {
    this.app = app; // { page, core, after(), onPress(control) }
    this.press = null; // the pointer press a click must come from
    this.drag = null;
    this.longPress = null;
    this.keysDown = new Set(); // keys gone down in the focused text box
    const root = app.page.root;
    root.addEventListener('pointerdown', (e) => this.pointerDown(e));
    root.addEventListener('pointermove', (e) => this.pointerMove(e));
    root.addEventListener('pointerup', (e) => this.pointerUp(e));
    root.addEventListener('pointercancel', () => this.cancel());
    root.addEventListener('click', (e) => this.click(e), true);
    root.addEventListener('dblclick', (e) => e.preventDefault(), true);
    root.addEventListener('contextmenu', (e) => e.preventDefault());
    root.addEventListener('input', (e) => this.changed(e));
    root.addEventListener('focusin', (e) => {
      this.keysDown.clear();
      // Nor does a control that takes no input hold the keyboard, however it got there.
      const el = this.controlElement(e.target);
      if (el && !canFocus(el.control)) this.page.settleFocus();
    });
    // And should the focus get lost all the same, it comes back to the page.
    document.addEventListener('focusout', (e) => {
      if (e.relatedTarget) return;
      setTimeout(() => {
        const active = document.activeElement;
        if ((!active || active === document.body) && !this.app.dialogOpen()) this.page.settleFocus();
      });
    });
    document.addEventListener('keydown', (e) => this.keyDown(e), true);
    document.addEventListener('keyup', (e) => this.keyUp(e), true);
  }

  get page() {
    return this.app.page;
  }

  controlElement(target) {
    const el = target instanceof Element ? target.closest('[data-control]') : null;
    return el && el.control && this.page.design?.contains(el) ? el : null;
  }

  live(el) {
    return el && el.isConnected && el.control.takesInput && !this.app.dialogOpen();
  }

  // --- pointer

  pointerDown(e) {
    const el = this.controlElement(e.target);
    // A press on what cannot hold the keyboard (a label, the screen, a control
    // gone dark under a double click's second press) leaves it where it was.
    // Cancelled here, not on mousedown: a disabled button gets no mouse events,
    // and the press would take the focus off to the page's body.
    if (!el || !el.control.focusable || !el.control.takesInput) e.preventDefault();
    this.press = el ? { el, serial: this.page.serial, id: e.pointerId } : null;
    if (!e.isPrimary || !this.live(el)) return;
    const c = el.control;
    this.app.onPress?.(c);
    if (c.mouseDownOnly) {
      e.preventDefault();
      el.focus?.({ preventScroll: true });
      if (e.pointerType === 'mouse') {
        const code = buttonCode(e.button);
        if (code) this.app.send(() => this.app.core.mouseDown(c, code));
      } else {
        // A finger or a pen has one button: a short press puts on, a long one takes off.
        const serial = this.page.serial;
        this.longPress = {
          el,
          timer: setTimeout(() => {
            this.longPress = null;
            if (this.page.serial === serial && this.live(el))
              this.app.send(() => this.app.core.mouseDown(el.control, RIGHT));
          }, LONG_PRESS_MS),
        };
      }
      return;
    }
    if (c.draggable && e.button === 0) {
      e.preventDefault();
      this.startDrag(el, e);
    }
  }

  pointerMove(e) {
    if (!this.drag || e.pointerId !== this.drag.id) return;
    const { ghost, dx, dy } = this.drag;
    ghost.style.left = `${e.clientX - dx}px`;
    ghost.style.top = `${e.clientY - dy}px`;
  }

  pointerUp(e) {
    if (this.longPress) {
      const { el, timer } = this.longPress;
      clearTimeout(timer);
      this.longPress = null;
      if (this.live(el)) this.app.send(() => this.app.core.mouseDown(el.control, LEFT));
    }
    if (this.drag && e.pointerId === this.drag.id) this.endDrag(e);
  }

  cancel() {
    if (this.longPress) clearTimeout(this.longPress.timer);
    this.longPress = null;
    if (this.drag) this.drag.ghost.remove();
    this.drag = null;
  }

  startDrag(el, e) {
    const r = el.getBoundingClientRect();
    const ghost = el.cloneNode(true);
    ghost.removeAttribute('data-control');
    ghost.removeAttribute('tabindex');
    ghost.setAttribute('aria-hidden', 'true');
    ghost.className += ' drag-ghost';
    Object.assign(ghost.style, {
      position: 'fixed', left: `${r.left}px`, top: `${r.top}px`, width: `${r.width}px`, height: `${r.height}px`,
      opacity: DRAG_GHOST_OPACITY, pointerEvents: 'none', zIndex: '100000',
    });
    document.body.append(ghost);
    this.drag = { el, ghost, id: e.pointerId, dx: e.clientX - r.left, dy: e.clientY - r.top, serial: this.page.serial };
    try {
      el.setPointerCapture(e.pointerId);
    } catch {
      // a synthetic pointer has nothing to capture
    }
  }

  endDrag(e) {
    const { el, ghost, serial } = this.drag;
    this.drag = null;
    ghost.remove();
    if (serial !== this.page.serial || !this.live(el)) return;
    const target = this.topmostAt(e.clientX, e.clientY, el);
    if (target) this.app.send(() => this.app.core.drop(el.control, target.control));
  }

  // The topmost shown control under the point other than the one dragged;
  // a line covers its box only on paper and is never a target.
  topmostAt(x, y, dragged) {
    for (const hit of document.elementsFromPoint(x, y)) {
      const el = this.controlElement(hit);
      if (!el || el === dragged || el.control.kind === 'line' || !el.control.shown) continue;
      return el;
    }
    return null;
  }

  // --- clicks

  click(e) {
    const el = this.controlElement(e.target);
    if (!el) return;
    const press = this.press;
    this.press = null;
    // The second (third…) press of a quick run of clicks or taps; a click
    // whose press began elsewhere or on the page before.
    const fromPointer = e.detail > 0;
    if (e.detail > 1 || (fromPointer && (!press || press.el !== el || press.serial !== this.page.serial))) {
      e.preventDefault();
      e.stopPropagation();
      return;
    }
    const c = el.control;
    if (!this.live(el) || c.mouseDownOnly || c.decorative || c.draggable) return;
    if (c.kind === 'button' || c.kind === 'option' || c.kind === 'label' || c.kind === 'picture') {
      if (c.kind === 'option' || c.role === 'button') el.focus?.({ preventScroll: true });
      this.app.onPress?.(c);
      this.app.send(() => this.app.core.click(c));
    }
  }

  // --- keys

  keyDown(e) {
    if (this.app.dialogOpen()) return;
    const page = this.page;
    if (e.key === 'F10' || e.key === 'ContextMenu') {
      e.preventDefault();
      page.menuBar?.enter(page.table.commandsSentence);
      return;
    }
    if (page.menuBar?.element.contains(e.target)) return;
    if (e.key === 'Tab' && !e.altKey && !e.ctrlKey) {
      e.preventDefault();
      page.tab(!e.shiftKey);
      return;
    }
    const el = this.controlElement(e.target);
    const c = el?.control;
    if (c?.kind === 'textbox') return this.textKeyDown(e, el);
    if (e.repeat && !MOVING_KEYS.has(e.key)) {
      e.preventDefault();
      e.stopPropagation();
      return;
    }
    if (!c || !this.live(el)) return;
    if (c.mouseDownOnly) {
      const code = pressCodeOfKey(e.key);
      if (code) {
        e.preventDefault();
        this.app.send(() => this.app.core.mouseDown(c, code));
      }
      return;
    }
    if ((c.kind === 'option' || (c.kind === 'label' && c.role === 'button')) && (e.key === ' ' || e.key === 'Enter')) {
      e.preventDefault();
      this.app.send(() => this.app.core.click(c));
    }
  }

  textKeyDown(e, box) {
    const typed = typedCharacter(e);
    if (typed === null || !this.live(box)) return;
    e.preventDefault();
    if (!e.repeat) this.keysDown.add(e.code || e.key);
    const c = box.control;
    this.app.send(() => {
      const result = this.app.core.keyPress(c, typed);
      if (!box.isConnected || result === 0 || result === ENTER) return;
      const before = box.value;
      const start = box.selectionStart ?? before.length;
      const end = box.selectionEnd ?? before.length;
      if (result === BACKSPACE) {
        if (start !== end) box.setRangeText('', start, end, 'end');
        else if (start > 0) box.setRangeText('', start - 1, start, 'end');
      } else {
        box.setRangeText(String.fromCharCode(result), start, end, 'end');
      }
      if (box.value !== before && box.control.takesInput) this.app.core.change(box.control, box.value);
    });
  }

  keyUp(e) {
    if (this.app.dialogOpen()) return;
    const el = this.controlElement(e.target);
    if (el?.control.kind !== 'textbox') return;
    if (!this.keysDown.delete(e.code || e.key) || !this.live(el)) return;
    this.app.send(() => this.app.core.keyUp(el.control, e.keyCode));
  }

  // Paste, input methods and the like: the new text as it is.
  changed(e) {
    const el = this.controlElement(e.target);
    if (el?.control.kind !== 'textbox' || !this.live(el)) return;
    this.app.send(() => this.app.core.change(el.control, el.value));
  }
}
