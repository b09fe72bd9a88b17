// One live region for what the core announces. A sentence said again is a
// new node, so a screen reader says it again too. With the voice asked for
// (?voce), the browser's speech synthesis reads it in Italian, if it can.

export class Announcer {
  constructor(region, voice) {
    this.region = region;
    this.voice = voice && typeof speechSynthesis !== 'undefined';
  }

  say(sentence) {
    if (!sentence) return;
    const line = document.createElement('p');
    line.textContent = sentence;
    this.region.replaceChildren(line);
    if (this.voice) {
      speechSynthesis.cancel();
      const spoken = new SpeechSynthesisUtterance(sentence);
      spoken.lang = 'it-IT';
      const italian = speechSynthesis.getVoices().find((v) => v.lang.toLowerCase().startsWith('it'));
      if (italian) {
        spoken.voice = italian;
        speechSynthesis.speak(spoken);
      }
    }
  }
}
