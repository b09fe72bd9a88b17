// The core, compiled to WebAssembly, as the page calls it. Every call that
// may change the screen is followed by the page reading the table again.

import createQuorina from '../quorina.mjs';

export async function loadCore(page) {
  const module = await createQuorina({ page });
  const call = (name, ret, types, args) => module.ccall(name, ret, types, args);
  const id = (control) => [control.name, control.index];
  return {
    start: () => call('qr_start', null, [], []),
    table: () => JSON.parse(call('qr_table', 'string', [], [])),
    serial: () => call('qr_screen_serial', 'number', [], []),
    ended: () => call('qr_ended', 'number', [], []) !== 0,
    click: (c) => call('qr_click', null, ['string', 'number'], id(c)),
    mouseDown: (c, button) => call('qr_mouse_down', null, ['string', 'number', 'number'], [...id(c), button]),
    keyPress: (c, code) => call('qr_key_press', 'number', ['string', 'number', 'number'], [...id(c), code]),
    keyUp: (c, code) => call('qr_key_up', null, ['string', 'number', 'number'], [...id(c), code]),
    change: (c, text) => call('qr_change', null, ['string', 'number', 'string'], [...id(c), text]),
    drop: (c, target) =>
      call('qr_drop', null, ['string', 'number', 'string', 'number'], [...id(c), ...id(target)]),
    menu: (name) => call('qr_menu', null, ['string'], [name]),
    answer: (ticket, answer) =>
      call('qr_answer', null, ['number', 'number'], [ticket, { ok: 0, yes: 1, no: 2 }[answer]]),
    // Every picture the screens draw, by asset name.
    pictures: () => JSON.parse(call('qr_pictures', 'string', [], [])),
    // The core's design scale and display sizes.
    scale: (roomWidth, roomHeight, designWidth, designHeight) =>
      JSON.parse(call('qr_scale', 'string', ['number', 'number', 'number', 'number'],
        [roomWidth, roomHeight, designWidth, designHeight])),
    buttonRoom: (width, height, focusBreadth, pictureSide, pictureAbove) =>
      JSON.parse(call('qr_button_room', 'string', ['number', 'number', 'number', 'number', 'number'],
        [width, height, focusBreadth, pictureSide, pictureAbove ? 1 : 0])),
    focusBreadth: (windowHeight, width, height) =>
      call('qr_focus_breadth', 'number', ['number', 'number', 'number'], [windowHeight, width, height]),
    displayText: (which, pageWidth, pageHeight, desktopPixels) =>
      call('qr_display_text', 'number', ['number', 'number', 'number', 'number'],
        [which, pageWidth, pageHeight, desktopPixels]),
  };
}
