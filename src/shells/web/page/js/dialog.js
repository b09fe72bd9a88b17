// The core's questions as modal dialogs: the same texts, the icon, "Sì" and
// "No" or "OK", the default button holding the keyboard, Escape as "No".
// While one is open the page beneath takes no input; a press that began
// before it opened, a second press of a double click and a held key's
// repeats answer nothing.

export function askInDialog(message) {
  return new Promise((answered) => {
    const dialog = document.createElement('dialog');
    dialog.className = 'message';
    // A message that waits for an answer: screen readers say its text as it opens.
    dialog.setAttribute('role', 'alertdialog');
    const id = `message-${Date.now()}`;
    dialog.setAttribute('aria-labelledby', `${id}-title`);
    dialog.setAttribute('aria-describedby', `${id}-text`);
    const title = document.createElement('h2');
    title.id = `${id}-title`;
    title.textContent = message.title;
    const body = document.createElement('div');
    body.className = 'body';
    const icon = document.createElement('span');
    icon.className = 'message-icon';
    icon.setAttribute('aria-hidden', 'true');
    icon.textContent = message.question ? '?' : 'i';
    const text = document.createElement('p');
    text.id = `${id}-text`;
    text.textContent = message.text.replace(/\r\n/g, '\n');
    body.append(icon, text);
    const row = document.createElement('div');
    row.className = 'buttons';
    const choices = message.yesNo ? [['Sì', 'yes'], ['No', 'no']] : [['OK', 'ok']];
    let pressed = null;
    const close = (answer) => {
      if (!dialog.open) return;
      dialog.close();
      dialog.remove();
      answered(answer);
    };
    const buttons = choices.map(([caption, answer]) => {
      const b = document.createElement('button');
      b.type = 'button';
      b.textContent = caption;
      b.addEventListener('pointerdown', () => (pressed = b));
      b.addEventListener('click', (e) => {
        if (e.detail > 1 || (e.detail === 1 && pressed !== b)) return;
        close(answer);
      });
      return b;
    });
    row.append(...buttons);
    dialog.append(title, body, row);
    dialog.addEventListener('cancel', (e) => {
      e.preventDefault();
      close(message.yesNo ? 'no' : 'ok');
    });
    dialog.addEventListener('keydown', (e) => {
      if (e.repeat) e.preventDefault();
      e.stopPropagation();
    });
    document.body.append(dialog);
    dialog.showModal();
    buttons[0].focus();
  });
}
