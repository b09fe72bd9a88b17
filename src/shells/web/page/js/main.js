// Start-up: the page, the core and the child's input wired together. The
// core starts on the title screen; after every call into it the page is
// brought in step with the table of the screen in front.

import { Announcer } from './announcer.js';
import { forgetFits } from './caption_fit.js';
import { loadCore } from './core.js';
import { askInDialog } from './dialog.js';
import { Input } from './input.js';
import { readyLaterScreens } from './later_screens.js';
import { Page } from './page.js';
import { Sounds } from './sound.js';

const params = new URLSearchParams(location.search);

// 32-bit words for the core's random source: the crypto API's, or, with
// ?seed=N, a fixed stream (splitmix32) so that a run can be replayed.
function randomWords(seed) {
  if (seed === null) return () => crypto.getRandomValues(new Uint32Array(1))[0];
  let state = Number.parseInt(seed, 10) >>> 0;
  return () => {
    state = (state + 0x9e3779b9) >>> 0;
    let z = state;
    z = Math.imul(z ^ (z >>> 16), 0x85ebca6b) >>> 0;
    z = Math.imul(z ^ (z >>> 13), 0xc2b2ae35) >>> 0;
    return (z ^ (z >>> 16)) >>> 0;
  };
}

async function start() {
  const root = document.getElementById('app');
  const sounds = new Sounds();
  const announcer = new Announcer(document.getElementById('announcer'), params.has('voce'));
  let core = null;
  let restartPending = false;
  let fullScreenAsked = false;

  const app = {
    page: null,
    core: null,
    dialogOpen: () => Boolean(document.querySelector('dialog[open]')),
    send(call) {
      call();
      refresh();
    },
    onPress(control) {
      sounds.unlock();
      // Full screen on the child's first press of "Avvio": a browser allows it only after a gesture.
      if (!fullScreenAsked && app.page.table?.name === 'FormAvvio' && control.name === 'Command1') {
        fullScreenAsked = true;
        document.documentElement.requestFullscreen?.().catch(() => {});
      }
    },
  };

  function refresh() {
    if (!core.serial()) {
      root.replaceChildren();
      app.page.serial = 0;
      return;
    }
    const fresh = app.page.show(core.table(), core.serial());
    document.documentElement.dataset.screen = app.page.table.name;
    announcer.say(app.page.newAnnouncement(fresh));
  }

  const hooks = {
    randomWord: randomWords(params.get('seed')),
    play: (name) => sounds.play(name),
    // The core's question in the page's own dialog; the answer comes back after this event.
    ask(ticket, json) {
      const opener = document.activeElement;
      askInDialog(JSON.parse(json)).then((answer) => {
        if (opener?.isConnected) opener.focus({ preventScroll: true });
        app.send(() => core.answer(ticket, answer));
      });
    },
    // "Esci": a page cannot close its tab, so the run starts again on the title screen.
    quit() {
      if (restartPending) return;
      restartPending = true;
      setTimeout(() => {
        restartPending = false;
        if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
        fullScreenAsked = false;
        core.start();
        refresh();
      });
    },
  };

  core = await loadCore(hooks);
  app.core = core;
  app.page = new Page(root, core, {
    menu: (name) => app.send(() => core.menu(name)),
    say: (sentence) => announcer.say(sentence),
  });
  new Input(app);
  window.addEventListener('resize', () => app.page.relayout());
  document.fonts.addEventListener('loadingdone', () => {
    forgetFits();
    app.page.refit();
  });
  core.start();
  refresh();
  // The title screen is there once its fonts are.
  await document.fonts.ready;
  document.documentElement.dataset.ready = 'true';
  performance.mark('quorina-title');
  // Read-only, for whoever checks the page against the core (the browser tests).
  window.quorina = Object.freeze({ table: () => core.table(), serial: () => core.serial() });
  // The sounds, the pictures and the other font come after the first paint.
  requestAnimationFrame(() =>
    setTimeout(() => {
      readyLaterScreens(core);
      sounds.fetchAll();
      sounds.prepare();
      // Kept for working offline, when served (not from a file).
      if ('serviceWorker' in navigator && location.protocol.startsWith('http'))
        navigator.serviceWorker.register('service-worker.js').catch(() => {});
    }, 0),
  );
  addEventListener('keydown', () => sounds.unlock(), { once: true, capture: true });
}

start().catch((error) => {
  document.getElementById('app').textContent = 'Quorina non può partire in questo browser.';
  throw error;
});
