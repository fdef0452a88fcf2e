// The page's side of the drop-down lists (WebComboBox.cpp): a combobox element that shows the
// chosen entry and, in the page's body, its listbox of entries, shown below it (above when there
// is no room) while open. It reports every pick to the peer, also of the entry already chosen, as
// the desktop's lists do; what a pick means is for the component.
mergeInto(LibraryManager.library, {
  $OrvList__deps: ['$OrvPage'],
  $OrvList: {
    // The list shows entry index as chosen (-1: none).
    show: function(list, index) {
      var s = list.orvList;
      s.chosen = index;
      s.value.textContent = index >= 0 ? s.options[index].textContent : '';
      if (!s.open) OrvList.mark(list, index);
    },
    // The entry marked in the list: the chosen one while closed, the one the keys or the mouse
    // are on while open.
    mark: function(list, index) {
      var s = list.orvList;
      s.marked = index;
      s.options.forEach(function(o, i) {
        o.setAttribute('aria-selected', i === index ? 'true' : 'false');
        o.classList.toggle('orv-marked', i === index);
      });
      if (s.open && index >= 0) list.setAttribute('aria-activedescendant', s.options[index].id);
      else list.removeAttribute('aria-activedescendant');
    },
    // A drop-down list as the desktop's behave. Closed, the arrow keys, Home, End and the page
    // keys step to another entry, and each step is a pick; Alt+Down, Alt+Up, F4, Space, Enter or a
    // press of the mouse open it. Open, those keys and the mouse move the mark, and Enter, Space,
    // Alt+Up, Alt+Down, F4 or a click pick the marked entry: also the one already chosen, which
    // is reported as a pick like any other. Escape, Tab, a press elsewhere, a lost focus, a
    // resize or a scroll close it without a pick.
    listen: function(list, peer) {
      var s = list.orvList, popup = s.popup;
      var last = function() { return s.options.length - 1; };
      var clamp = function(i) { return Math.max(0, Math.min(i, last())); };
      var pick = function(index) {
        if (index < 0 || index > last()) return;
        OrvList.show(list, index);
        OrvPage.call('orv_web_combo_selected', peer, index);
      };
      var open = function() {
        var r = list.getBoundingClientRect(), style = getComputedStyle(list);
        var height = s.options.length * s.entryHeight + 2;
        var below = r.bottom + height <= document.documentElement.clientHeight || r.top < height;
        popup.style.left = r.left + 'px';
        popup.style.top = (below ? r.bottom : r.top - height) + 'px';
        popup.style.width = r.width + 'px';
        popup.style.fontFamily = style.fontFamily;
        popup.style.fontSize = style.fontSize;
        popup.style.fontWeight = style.fontWeight;
        popup.style.color = style.color;
        popup.setAttribute('aria-label', list.getAttribute('aria-label') || '');
        s.open = true;
        popup.hidden = false;
        list.setAttribute('aria-expanded', 'true');
        OrvList.mark(list, s.chosen);
      };
      var close = function() {
        if (!s.open) return;
        s.open = false;
        popup.hidden = true;
        list.setAttribute('aria-expanded', 'false');
        OrvList.mark(list, s.chosen);
      };
      // Where a key moves from entry index; undefined for a key that moves nothing.
      var step = function(key, index) {
        switch (key) {
          case 'ArrowDown': case 'ArrowRight': return clamp(index + 1);
          case 'ArrowUp': case 'ArrowLeft': return clamp(index - 1);
          case 'Home': case 'PageUp': return 0;
          case 'End': case 'PageDown': return last();
        }
      };
      list.addEventListener('keydown', function(e) {
        var k = e.key, toggle = k === 'F4' || (e.altKey && (k === 'ArrowDown' || k === 'ArrowUp'));
        if (e.ctrlKey || e.metaKey) return;
        if (s.open) {
          if (k === 'Tab') { close(); return; }
          if (k === 'Escape') {
            close();
          } else if (toggle || k === 'Enter' || k === ' ') {
            var marked = s.marked;
            close();
            pick(marked);
          } else {
            // Left and Right step only through a closed list.
            var to = k === 'ArrowLeft' || k === 'ArrowRight' ? undefined : step(k, s.marked);
            if (to === undefined) return;
            OrvList.mark(list, to);
          }
        } else if (toggle || k === 'Enter' || k === ' ') {
          open();
        } else {
          var next = step(k, s.chosen);
          if (next === undefined || e.altKey) return;
          if (next !== s.chosen) pick(next);
        }
        e.preventDefault();
      });
      list.addEventListener('mousedown', function(e) {
        if (e.button !== 0) return;
        e.preventDefault();
        list.focus();
        if (s.open) close(); else open();
      });
      // The focus stays on the list while its entries are pointed at and clicked.
      popup.addEventListener('mousedown', function(e) { e.preventDefault(); });
      popup.addEventListener('mousemove', function(e) {
        var i = s.options.indexOf(e.target.closest('.orv-list-entry'));
        if (i >= 0 && i !== s.marked) OrvList.mark(list, i);
      });
      popup.addEventListener('click', function(e) {
        var i = s.options.indexOf(e.target.closest('.orv-list-entry'));
        if (i < 0) return;
        close();
        pick(i);
      });
      list.addEventListener('blur', close);
      document.addEventListener('mousedown', function(e) {
        if (s.open && !list.contains(e.target) && !popup.contains(e.target)) close();
      }, true);
      // The window is placed again after a box with a resize of the page's own, which moves nothing.
      window.addEventListener('resize', function(e) { if (e.isTrusted) close(); });
      // The page's scrolling only: a field scrolls its own text too, as it loses the focus.
      window.addEventListener('scroll', close);
    },
    // The lists' calls of OrvPage.op (WebPage.js).
    ops: {
      createList: function(parent, id, entryHeight) {
        var list = OrvPage.make('div', OrvPage.get(parent));
        list.className = 'orv-list';
        list.tabIndex = 0;
        list.setAttribute('role', 'combobox');
        list.setAttribute('aria-haspopup', 'listbox');
        list.setAttribute('aria-expanded', 'false');
        list.setAttribute('aria-controls', id + '-list');
        var value = OrvPage.make('span', list);
        value.className = 'orv-list-value';
        var popup = OrvPage.make('div', document.body);
        popup.className = 'orv-list-popup';
        popup.id = id + '-list';
        popup.setAttribute('role', 'listbox');
        popup.hidden = true;
        popup.style.setProperty('--orv-entry', entryHeight + 'px');
        list.orvList = {value: value, popup: popup, options: [], chosen: -1, marked: -1, open: false,
                        entryHeight: entryHeight};
        return OrvPage.add(list);
      },
      addListEntry: function(handle, text) {
        var s = OrvPage.get(handle).orvList;
        var option = OrvPage.make('div', s.popup);
        option.className = 'orv-list-entry';
        option.id = s.popup.id + '-' + s.options.length;
        option.setAttribute('role', 'option');
        option.setAttribute('aria-selected', 'false');
        option.textContent = text;
        s.options.push(option);
      },
      setListIndex: function(handle, index) { OrvList.show(OrvPage.get(handle), index); },
      listenList: function(handle, peer) { OrvList.listen(OrvPage.get(handle), peer); },
    },
  },
  $OrvList__postset: 'Object.assign(OrvPage.ops, OrvList.ops);',

  orv_page_create_list__deps: ['$OrvPage', '$OrvList'],
  orv_page_create_list: function(parent, name, entryHeight) {
    return OrvPage.op('createList', parent, UTF8ToString(name), entryHeight);
  },
  orv_page_add_list_entry__deps: ['$OrvPage', '$OrvList'],
  orv_page_add_list_entry: function(handle, text) { OrvPage.op('addListEntry', handle, UTF8ToString(text)); },
  orv_page_set_list_index__deps: ['$OrvPage', '$OrvList'],
  orv_page_set_list_index: function(handle, index) { OrvPage.op('setListIndex', handle, index); },
  orv_page_listen_list__deps: ['$OrvPage', '$OrvList'],
  orv_page_listen_list: function(handle, peer) { OrvPage.op('listenList', handle, peer); },
});
