// One DOM element per control of the table, made once and brought in step
// with the table after every event. Geometry comes from the design scale.

import { captionPixels } from './caption_fit.js';
import { fileUrl } from './files.js';
import { box, cssColor, fontPixels, length, TWIPS_PER_PIXEL } from './scale.js';

const WINDOW_TEXT = 0x000000;
const BUTTON_FACE = 0xf0f0f0;
const ICON_TWIPS = 32 * TWIPS_PER_PIXEL; // button pictures are 32x32 icons
const BUTTON_BORDER = 1; // .button's border: what is inside is placed from within it
const SVG = 'http://www.w3.org/2000/svg';

export const keyOf = (c) => (c.index >= 0 ? `${c.name}(${c.index})` : c.name);
export const assetUrl = (name) => fileUrl(`assets/${name}.svg`);

function fontFamily(family) {
  // The design's Arial is Liberation Sans, metric for metric; the old
  // desktop's "MS Sans Serif" is a plain sans serif too.
  return family === 'Times New Roman' ? "'Quorina Serif', serif" : "'Quorina Sans', sans-serif";
}

const fontOf = (c) => ({ weight: c.font.bold ? 'bold' : 'normal', family: fontFamily(c.font.family) });

// An element of the given tag and class names.
function part(tag, className) {
  const el = document.createElement(tag);
  el.className = className;
  return el;
}

function create(c) {
  let el;
  switch (c.kind) {
    case 'button': {
      el = part('button', 'control button');
      el.type = 'button';
      const picture = part('img', 'icon');
      picture.alt = '';
      picture.draggable = false;
      el.append(picture, part('span', 'caption'));
      break;
    }
    case 'textbox':
      el = part('input', 'control textbox');
      el.type = 'text';
      el.autocomplete = 'off';
      el.spellcheck = false;
      el.setAttribute('autocapitalize', 'off');
      el.setAttribute('inputmode', 'text');
      break;
    case 'option':
      el = part('div', 'control option');
      el.append(part('span', 'dot'), part('span', 'caption'));
      break;
    case 'frame':
      el = part('div', 'control frame');
      el.append(part('span', 'caption'));
      break;
    case 'shape':
      el = part('div', 'control shape');
      el.append(document.createElement('div'));
      break;
    case 'line': {
      el = document.createElementNS(SVG, 'svg');
      el.classList.add('control', 'line');
      el.append(document.createElementNS(SVG, 'line'));
      break;
    }
    case 'picture':
      el = part('img', 'control picture');
      el.alt = '';
      el.draggable = false;
      break;
    default:
      el = part('div', 'control label');
  }
  el.dataset.control = keyOf(c);
  return el;
}

function place(el, c, scale, frameAt) {
  if (c.kind === 'line') {
    const [x1, y1, x2, y2] = c.line.map((v, i) => v + (frameAt ? frameAt[i % 2] : 0));
    const pen = Math.max(1, Math.round(c.lineWidth * scale.k * TWIPS_PER_PIXEL));
    const margin = Math.floor(pen / 2) + 1;
    const ax = length(scale, x1), ay = length(scale, y1), bx = length(scale, x2), by = length(scale, y2);
    const left = Math.min(ax, bx) - margin, top = Math.min(ay, by) - margin;
    Object.assign(el.style, {
      left: `${left}px`, top: `${top}px`,
      width: `${Math.abs(bx - ax) + 2 * margin}px`, height: `${Math.abs(by - ay) + 2 * margin}px`,
    });
    const line = el.firstChild;
    line.setAttribute('x1', ax - left);
    line.setAttribute('y1', ay - top);
    line.setAttribute('x2', bx - left);
    line.setAttribute('y2', by - top);
    line.setAttribute('stroke-width', pen);
    line.setAttribute('stroke', cssColor(c.lineColor ?? WINDOW_TEXT));
    return;
  }
  const r = box(scale, c.at);
  Object.assign(el.style, { left: `${r.x}px`, top: `${r.y}px` });
  if (c.autoSize && c.kind === 'label') {
    el.style.width = el.style.height = '';
  } else {
    Object.assign(el.style, { width: `${r.w}px`, height: `${r.h}px` });
  }
  if (c.kind === 'shape') {
    const inner = el.firstChild;
    const side = Math.min(r.w, r.h);
    Object.assign(inner.style, c.circle
      ? { width: `${side}px`, height: `${side}px`, left: `${(r.w - side) / 2}px`, top: `${(r.h - side) / 2}px` }
      : { width: `${r.w}px`, height: `${r.h}px`, left: '0', top: '0' });
  }
  if (c.kind === 'picture' && !c.stretch) {
    // Drawn at its own size, grown with the design.
    const natural = () => {
      el.style.width = `${Math.round(el.naturalWidth * scale.k * TWIPS_PER_PIXEL)}px`;
      el.style.height = `${Math.round(el.naturalHeight * scale.k * TWIPS_PER_PIXEL)}px`;
    };
    if (el.complete && el.naturalWidth) natural();
    else el.onload = natural;
  }
}

function paint(el, c, screenBackground) {
  const text = cssColor(c.fore ?? WINDOW_TEXT);
  el.style.fontFamily = fontFamily(c.font.family);
  el.style.fontWeight = c.font.bold ? 'bold' : 'normal';
  el.style.textAlign = c.align;
  switch (c.kind) {
    case 'label':
      el.style.color = text;
      el.style.background = c.transparent ? 'transparent' : cssColor(c.back ?? screenBackground);
      outline(el, c.outline);
      el.classList.toggle('bordered', c.border);
      el.classList.toggle('auto-size', c.autoSize);
      break;
    case 'button':
      el.style.background = cssColor(c.back ?? BUTTON_FACE);
      el.style.color = cssColor(c.captionColor ?? WINDOW_TEXT);
      break;
    case 'textbox':
      el.style.color = text;
      el.style.background = cssColor(c.back ?? 0xffffff);
      el.classList.toggle('bordered', c.border);
      break;
    case 'option':
    case 'frame':
      el.style.color = text;
      el.style.background = cssColor(c.back ?? screenBackground);
      if (c.kind === 'option') outline(el.lastChild, c.outline);
      break;
    case 'picture':
      el.classList.toggle('bordered', c.border);
      break;
    case 'shape':
      el.firstChild.style.background = cssColor(c.fill);
      el.firstChild.classList.toggle('circle', c.circle);
      break;
    default:
      break;
  }
}

// The thin outline the core gives a caption that hardly stands out from what lies behind it.
function outline(el, color) {
  if (color == null) {
    el.style.textShadow = '';
    return;
  }
  const c = cssColor(color);
  el.style.textShadow = `-1px -1px 0 ${c}, 1px -1px 0 ${c}, -1px 1px 0 ${c}, 1px 1px 0 ${c}`;
}

function fill(el, c) {
  switch (c.kind) {
    case 'label':
      if (el.textContent !== c.caption) el.textContent = c.caption;
      break;
    case 'button': {
      const icon = el.querySelector('.icon');
      const url = c.picture ? assetUrl(c.picture) : '';
      if (icon.getAttribute('src') !== url) {
        if (url) icon.setAttribute('src', url);
        else icon.removeAttribute('src');
      }
      icon.hidden = !c.picture;
      const caption = el.querySelector('.caption');
      if (caption.textContent !== c.caption) caption.textContent = c.caption;
      break;
    }
    case 'textbox':
      if (el.value !== c.caption) {
        // Keep the cursor where the child was, moved by what the rewrite added or removed.
        const focused = document.activeElement === el;
        const cursor = (el.selectionStart ?? el.value.length) + (c.caption.length - el.value.length);
        el.value = c.caption;
        if (focused) {
          const at = Math.max(0, Math.min(cursor, c.caption.length));
          el.setSelectionRange(at, at);
        }
      }
      break;
    case 'option':
      el.classList.toggle('checked', c.checked);
      el.setAttribute('aria-checked', String(c.checked));
      if (el.lastChild.textContent !== c.caption) el.lastChild.textContent = c.caption;
      break;
    case 'frame':
      if (el.firstChild.textContent !== c.caption) el.firstChild.textContent = c.caption;
      el.firstChild.hidden = c.caption === '';
      break;
    case 'picture': {
      const url = c.picture ? assetUrl(c.picture) : '';
      if (el.getAttribute('src') !== url) el.setAttribute('src', url);
      break;
    }
    default:
      break;
  }
}

// The rooms of buttons by size, as the core lays them out; few sizes recur.
const rooms = new Map();
function roomOf(context, ...size) {
  const key = size.join(' ');
  if (!rooms.has(key)) {
    if (rooms.size >= 512) rooms.clear();
    rooms.set(key, context.buttonRoom(...size));
  }
  return rooms.get(key);
}

// The picture and the caption where the desktop draws them, a pixel clear of
// the focus mark (`breadth` broad on the button's box `r`), the caption at the
// size that fits its room.
function layOutButton(el, c, context, r, breadth) {
  const side = c.picture ? length(context.scale, ICON_TWIPS) : 0;
  const above = Boolean(c.picture) && c.captionUnderPicture && c.caption !== '';
  const room = roomOf(context, r.w, r.h, breadth, side, above);
  const [left, top, width, height] = room.content;
  if (c.picture) {
    const band = above ? room.side : height;
    Object.assign(el.querySelector('.icon').style, {
      width: `${room.side}px`, height: `${room.side}px`,
      left: `${left + Math.floor((width - room.side) / 2) - BUTTON_BORDER}px`,
      top: `${top + Math.floor((band - room.side) / 2) - BUTTON_BORDER}px`,
    });
  }
  const [captionLeft, captionTop, captionWidth, captionHeight] = room.caption;
  const pixels = captionPixels(c.caption, fontOf(c), fontPixels(context.scale, c.font.points),
    captionWidth, captionHeight);
  Object.assign(el.querySelector('.caption').style, {
    left: `${captionLeft - BUTTON_BORDER}px`, top: `${captionTop - BUTTON_BORDER}px`,
    width: `${captionWidth}px`, height: `${captionHeight}px`, fontSize: `${pixels}px`,
  });
}

function describe(el, c) {
  const role = c.role === 'text' || c.role === 'none' ? null : c.role;
  const native = (c.kind === 'button' && role === 'button') || (c.kind === 'textbox' && role === 'textbox');
  if (native || !role) el.removeAttribute('role');
  else el.setAttribute('role', role);
  if (c.kind === 'line' || !c.exposed) el.setAttribute('aria-hidden', 'true');
  else el.removeAttribute('aria-hidden');
  if (c.accessibleName && c.role !== 'text') el.setAttribute('aria-label', c.accessibleName);
  else el.removeAttribute('aria-label');
  if (c.description) el.setAttribute('aria-description', c.description);
  else el.removeAttribute('aria-description');
}

// Whether the element can hold the keyboard now, as the core says.
export function canFocus(c) {
  return c.canFocus;
}

export function makeControl(c) {
  return create(c);
}

export function syncControl(el, c, context) {
  const old = el.control;
  el.control = c;
  if (!old || context.relayout || JSON.stringify(old.at) !== JSON.stringify(c.at) ||
      JSON.stringify(old.line) !== JSON.stringify(c.line) || old.lineWidth !== c.lineWidth) {
    place(el, c, context.scale, context.frameAt(c));
  }
  if (c.kind !== 'shape' && c.kind !== 'line' && c.kind !== 'picture')
    el.style.fontSize = `${fontPixels(context.scale, c.font.points)}px`;
  // The focus mark's breadth, for the mark and for the room a button keeps clear of it.
  const r = c.focusable || c.kind === 'button' ? box(context.scale, c.at) : null;
  const breadth = r ? context.focusBreadth(r.w, r.h) : 0;
  if (c.focusable) el.style.setProperty('--focus-breadth', `${breadth}px`);
  paint(el, c, context.background);
  fill(el, c);
  if (c.kind === 'button') layOutButton(el, c, context, r, breadth);
  describe(el, c);
  el.hidden = !c.visible;
  el.classList.toggle('disabled', !c.enabled);
  el.classList.toggle('draggable', c.draggable && c.takesInput);
  if (c.kind === 'button' || c.kind === 'textbox') el.disabled = !c.enabled;
  if (!c.enabled) el.setAttribute('aria-disabled', 'true');
  else el.removeAttribute('aria-disabled');
  // A control that does not take input now is out of the keyboard's way.
  if (c.focusable) el.tabIndex = canFocus(c) ? 0 : -1;
  else el.removeAttribute('tabindex');
}
