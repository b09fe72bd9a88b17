// The design scale: twips to pixels by one factor, the design centred in the
// room it has, as on the desktop. A point is 20 twips.

export const TWIPS_PER_POINT = 20;
export const TWIPS_PER_PIXEL = 15;

export function fit(roomWidth, roomHeight, designWidth, designHeight) {
  if (designWidth <= 0 || designHeight <= 0 || roomWidth <= 0 || roomHeight <= 0)
    return { k: 0, left: 0, top: 0, width: 0, height: 0 };
  const k = Math.min(roomWidth / designWidth, roomHeight / designHeight);
  const width = Math.round(designWidth * k);
  const height = Math.round(designHeight * k);
  return { k, left: Math.floor((roomWidth - width) / 2), top: Math.floor((roomHeight - height) / 2), width, height };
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
