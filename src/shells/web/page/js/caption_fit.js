// A caption that does not fit its room at the design's size is drawn a
// little smaller, never clipped, as on the desktop: at the largest pixel size
// at which the text, wrapped at blanks, fits. Measured on a canvas, in the
// page's fonts, so that fitting lays nothing out.

const SMALLEST_PIXELS = 6;
const LINE_HEIGHT = 1.15; // the line height of the controls' text (quorina.css)
const MOST_KEPT = 1024;

const pen = document.createElement('canvas').getContext('2d');
const fitted = new Map();

// The number of lines `text` takes wrapped at blanks within `width`, or
// Infinity when a word alone is wider.
function linesWithin(text, width) {
  let lines = 0;
  for (const paragraph of text.split(/\r\n|\r|\n/)) {
    let line = null;
    lines += 1;
    for (const word of paragraph.split(' ')) {
      const tried = line === null ? word : `${line} ${word}`;
      if (pen.measureText(tried).width <= width) {
        line = tried;
        continue;
      }
      if (line === null || pen.measureText(word).width > width) return Infinity;
      lines += 1;
      line = word;
    }
  }
  return lines;
}

function fits(text, font, pixels, width, height) {
  pen.font = `${font.weight} ${pixels}px ${font.family}`;
  return linesWithin(text, width) * LINE_HEIGHT * pixels <= height;
}

// The pixel size, no larger than `pixels`, at which `text` fits width x height.
export function captionPixels(text, font, pixels, width, height) {
  if (!text.trim() || width <= 0 || height <= 0) return pixels;
  const key = `${font.weight}|${font.family}|${pixels}|${width}|${height}|${text}`;
  let size = fitted.get(key);
  if (size === undefined) {
    if (fitted.size >= MOST_KEPT) fitted.clear();
    size = pixels;
    if (!fits(text, font, pixels, width, height)) {
      // Fitting grows with the size: the largest that fits, by halving.
      let low = SMALLEST_PIXELS, high = pixels - 1;
      size = SMALLEST_PIXELS;
      while (low <= high) {
        const middle = Math.floor((low + high) / 2);
        if (fits(text, font, middle, width, height)) {
          size = middle;
          low = middle + 1;
        } else {
          high = middle - 1;
        }
      }
    }
    fitted.set(key, size);
  }
  return size;
}

// A font has arrived: what was measured in another is measured again.
export function forgetFits() {
  fitted.clear();
}
