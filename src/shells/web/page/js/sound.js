// The five sounds through Web Audio: fetched after the first paint, decoded
// once, a new one stopping the one playing. No audio, or a missing file, is
// silence and never an error.

import { fileUrl } from './files.js';

const NAMES = ['si1', 'si2', 'si3', 'si4', 'no'];

export class Sounds {
  constructor() {
    this.bytes = new Map();
    this.buffers = new Map();
    this.context = null;
    this.playing = null;
  }

  // Fetches the files; nothing is decoded until the child first touches the page.
  fetchAll() {
    for (const name of NAMES) {
      fetch(fileUrl(`suoni/${name}.wav`))
        .then((r) => (r.ok ? r.arrayBuffer() : null))
        .then((data) => {
          if (data) this.bytes.set(name, data);
        })
        .catch(() => {});
    }
  }

  // Made while the page is idle (it can take a while on some devices), held
  // back by the browser until a gesture lets it sound.
  prepare() {
    if (this.context || typeof AudioContext === 'undefined') return;
    try {
      this.context = new AudioContext();
    } catch {
      this.context = null;
    }
  }

  // Browsers let sound start only after a gesture: the first press lets it go.
  unlock() {
    this.prepare();
    if (this.context?.state === 'suspended') this.context.resume().catch(() => {});
  }

  async buffer(name) {
    if (this.buffers.has(name)) return this.buffers.get(name);
    const data = this.bytes.get(name);
    if (!data || !this.context) return null;
    const decoded = await this.context.decodeAudioData(data.slice(0));
    this.buffers.set(name, decoded);
    return decoded;
  }

  play(name) {
    // What was heard last, and how many sounds so far, for whoever checks the page.
    const root = document.documentElement.dataset;
    root.lastSound = name;
    root.sounds = String(Number(root.sounds ?? 0) + 1);
    this.stop();
    if (!this.context) return;
    const ticket = {};
    this.playing = ticket;
    this.buffer(name)
      .then((buffer) => {
        if (!buffer || this.playing !== ticket) return;
        if (this.context.state === 'suspended') this.context.resume();
        const source = this.context.createBufferSource();
        source.buffer = buffer;
        source.connect(this.context.destination);
        source.start();
        ticket.source = source;
      })
      .catch(() => {});
  }

  stop() {
    try {
      this.playing?.source?.stop();
    } catch {
      // already over
    }
    this.playing = null;
  }
}
