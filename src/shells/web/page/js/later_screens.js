// What later screens draw, readied while the child looks at the title
// screen: the pictures fetched and decoded, and the regular face of the font
// (the title screen needs only the bold one), so that a screen's first
// showing waits for neither.

import { assetUrl } from './controls.js';

const kept = []; // held, so that the decoded pictures stay in the browser's memory

export function readyLaterScreens(core) {
  document.fonts.load("16px 'Quorina Sans'").catch(() => {});
  for (const name of core.pictures()) {
    const picture = new Image();
    picture.src = assetUrl(name);
    picture.decode().catch(() => {});
    kept.push(picture);
  }
}
