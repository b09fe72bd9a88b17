// The design scale, as the core gives it: twips to pixels by one factor, the
// design centred in the room it has, as on the desktop. A point is 20 twips.

export const TWIPS_PER_POINT = 20;
export const TWIPS_PER_PIXEL = 15;

// The core's scale of the design in the room, with the design's size in pixels.
export function fit(core, roomWidth, roomHeight, designWidth, designHeight) {
  const { k, left, top } = core.scale(roomWidth, roomHeight, designWidth, designHeight);
  return { k, left, top, width: Math.round(designWidth * k), height: Math.round(designHeight * k) };
}

export const length = (scale, twips) => Math.round(twips * scale.k);
export const fontPixels = (scale, points) => Math.max(1, Math.round(points * TWIPS_PER_POINT * scale.k));

// A rectangle in twips as pixel edges, rounded at both ends so that
// neighbours meet without a gap.
export function box(scale, [left, top, width, height]) {
  const x = length(scale, left);
  const y = length(scale, top);
  return { x, y, w: length(scale, left + width) - x, h: length(scale, top + height) - y };
}

export const cssColor = (rgb) => '#' + (rgb >>> 0).toString(16).padStart(6, '0').slice(-6);
