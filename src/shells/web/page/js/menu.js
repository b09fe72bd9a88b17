// The menu bar of a screen, for the adult: commands and drop-down lists,
// with the mouse and with the keyboard (F10 or the Menu key to reach it,
// arrows to move, Enter or Space to choose, Escape to leave). F10 gives the
// first command the keyboard and says them all, but Enter and Space run
// nothing until an arrow, Home or End has chosen one: a stray Enter after
// F10 runs no command, as on the desktop.

export class MenuBar {
  constructor(root, choose, say) {
    this.choose = choose;
    this.say = say;
    this.element = document.createElement('div');
    this.element.className = 'menu-bar';
    this.element.setAttribute('role', 'menubar');
    this.element.setAttribute('aria-label', 'Menu');
    this.chosen = false; // the keyboard has chosen a command since F10
    root.append(this.element);
    this.items = [];
    this.list = null;
    this.returnFocus = null;
    this.element.addEventListener('keydown', (e) => this.key(e));
    // A command chosen with the mouse leaves the keyboard where it was, as the desktop's menu bar does.
    this.element.addEventListener('mousedown', (e) => e.preventDefault());
    this.element.addEventListener('focusout', (e) => {
      if (!this.element.contains(e.relatedTarget)) this.closeList();
    });
  }

  sync(menu) {
    const signature = JSON.stringify(menu);
    if (signature === this.signature) return;
    this.signature = signature;
    this.menu = menu;
    const open = this.list?.dataset.menu;
    this.closeList();
    this.element.replaceChildren();
    this.items = menu.filter((item) => item.visible).map((item) => this.makeItem(item, 'menubar'));
    this.element.append(...this.items);
    if (open) {
      const again = this.items.find((b) => b.dataset.menu === open);
      if (again) this.openList(again, false);
    }
  }

  makeItem(item, where) {
    const b = document.createElement('button');
    b.type = 'button';
    b.className = where === 'menubar' ? 'menu-item' : 'menu-entry';
    b.textContent = item.caption.replace(/&(.)/g, '$1');
    b.dataset.menu = item.name;
    b.tabIndex = -1;
    const list = item.items.length > 0;
    b.setAttribute('role', item.checked ? 'menuitemcheckbox' : 'menuitem');
    if (item.checked) b.setAttribute('aria-checked', 'true');
    if (list) b.setAttribute('aria-haspopup', 'menu');
    if (!item.enabled) b.setAttribute('aria-disabled', 'true');
    b.item = item;
    b.addEventListener('click', (e) => {
      if (e.detail > 1 || !item.enabled || (e.detail === 0 && !this.chosen)) return;
      if (list) this.list?.dataset.menu === item.name ? this.closeList() : this.openList(b, e.detail === 0);
      else this.run(item);
    });
    return b;
  }

  run(item) {
    const back = this.returnFocus;
    this.closeList();
    this.returnFocus = null;
    back?.focus({ preventScroll: true });
    this.choose(item.name);
  }

  openList(button, focusFirst) {
    this.closeList();
    const list = document.createElement('div');
    list.className = 'menu-list';
    list.setAttribute('role', 'menu');
    list.setAttribute('aria-label', button.textContent);
    list.dataset.menu = button.dataset.menu;
    for (const item of button.item.items.filter((i) => i.visible)) list.append(this.makeItem(item, 'list'));
    list.style.left = `${button.offsetLeft}px`;
    list.style.top = `${this.element.offsetHeight}px`;
    button.setAttribute('aria-expanded', 'true');
    this.element.append(list);
    this.list = list;
    if (focusFirst) list.querySelector('button')?.focus();
  }

  closeList() {
    if (!this.list) return;
    this.element.querySelector('[aria-expanded]')?.removeAttribute('aria-expanded');
    const had = this.list.contains(document.activeElement);
    const owner = this.items.find((b) => b.dataset.menu === this.list.dataset.menu);
    this.list.remove();
    this.list = null;
    if (had) owner?.focus();
  }

  // F10 or the Menu key: the keyboard goes to the bar, and comes back after.
  enter(sentence) {
    if (!this.items.length) return;
    if (!this.element.contains(document.activeElement)) this.returnFocus = document.activeElement;
    this.closeList();
    this.chosen = false;
    this.items[0].focus();
    this.say(sentence);
  }

  leave() {
    this.closeList();
    const back = this.returnFocus;
    this.returnFocus = null;
    if (back && back.isConnected) back.focus();
    else document.activeElement?.blur();
  }

  key(e) {
    if (['ArrowRight', 'ArrowLeft', 'ArrowDown', 'ArrowUp', 'Home', 'End'].includes(e.key)) this.chosen = true;
    const inList = this.list?.contains(e.target);
    const row = inList ? [...this.list.querySelectorAll('button')] : this.items;
    const at = row.indexOf(e.target);
    const move = (by) => row[(at + by + row.length) % row.length]?.focus();
    switch (e.key) {
      case 'ArrowRight':
      case 'ArrowLeft':
        if (inList) {
          const owner = this.items.findIndex((b) => b.dataset.menu === this.list.dataset.menu);
          this.closeList();
          this.items[(owner + (e.key === 'ArrowRight' ? 1 : -1) + this.items.length) % this.items.length].focus();
        } else {
          move(e.key === 'ArrowRight' ? 1 : -1);
        }
        break;
      case 'ArrowDown':
        if (inList) move(1);
        else if (e.target.item?.items.length) this.openList(e.target, true);
        break;
      case 'ArrowUp':
        if (inList) move(-1);
        break;
      case 'Home':
        row[0]?.focus();
        break;
      case 'End':
        row.at(-1)?.focus();
        break;
      case 'Escape':
        if (inList) this.closeList();
        else this.leave();
        break;
      case 'Tab':
        this.leave();
        break;
      default:
        return;
    }
    e.preventDefault();
    e.stopPropagation();
  }
}
