// The page's side of the web peers: the elements they are shown by, addressed from C++ by a
// small integer handle, and the listeners that report what the user did to the peers' exported
// entry points. Nothing here decides what an input means: keys, typed text and edits go to the
// components through the peers, and only their answer (let the browser act, or not) comes back.
//
// The handlers may open a box and wait in it (Asyncify, see WebBox.cpp); while one waits the
// page is inert, so no user event reaches C++ then.
//
// Every change the peers make to the page, and every listener they set, is a call of OrvPage.op:
// by name, with the page's own values (strings decoded). The build runs the program's start once
// and keeps it as those calls and the module's memory as the start left it (WebStart.js); the page
// then makes the same calls again instead of running the start. They find the window in the
// page's markup, which the build printed from that same run (app/web/PageMarkup.js), so that the
// browser draws the window while the module is still loading: the peers take those elements over
// in the order they were made instead of making new ones, and set on them what they set on new
// ones. The keys the window is given meanwhile are held (WebEarlyInput.js) and offered to it once
// it is shown.
mergeInto(LibraryManager.library, {
  $OrvPage__deps: ['malloc', 'free'],
  $OrvPage: {
    elements: [null],
    boxes: {},
    // The US key caps the chord table names, by the key's place on the keyboard (event.code).
    caps: {Backspace: 8, Enter: 13, NumpadEnter: 13, Escape: 27, Space: 32, BracketLeft: 91,
           Backslash: 92, BracketRight: 93, Minus: 45, Equal: 61, Semicolon: 59, Quote: 39,
           Comma: 44, Period: 46, Slash: 47, Backquote: 96},
    capOf: function(code) {
      if (/^Key[A-Z]$/.test(code)) return code.charCodeAt(3);
      if (/^Digit[0-9]$/.test(code)) return code.charCodeAt(5);
      return OrvPage.caps[code] || 0;
    },
    get: function(handle) { return OrvPage.elements[handle]; },
    // The calls kept while the build runs the start (WebStart.js), or null.
    log: null,
    // The calls whose whole effect the markup shows on an element it holds: made again on such an
    // element, they would change nothing.
    shown: {setAttribute: true, removeAttribute: true, setStyle: true, setBounds: true, setText: true,
            setChecked: true},
    op: function(name) {
      var args = Array.prototype.slice.call(arguments, 1);
      if (OrvPage.log) OrvPage.log.push([name].concat(args));
      return OrvPage.ops[name].apply(null, args);
    },
    // What the program asks of the browser: which no kept start can hold, as the build's own
    // document knows none of it.
    asks: function(what) {
      if (OrvPage.log) throw new Error('the program asked the page for ' + what + ' while it started');
    },
    add: function(element) { OrvPage.elements.push(element); return OrvPage.elements.length - 1; },
    // An element of tag, the last child of parent: the next one of the page's markup when that is
    // where it stands, else a new one. Every element made goes last into its parent, so the
    // markup's children of a parent stand in the order they were made.
    make: function(tag, parent) {
      var next = parent.orvNext === undefined ? parent.firstElementChild : parent.orvNext;
      if (next && next.localName === tag) {
        parent.orvNext = next.nextElementSibling;
        next.orvMarkup = true;
        return next;
      }
      parent.orvNext = null;
      return parent.appendChild(document.createElement(tag));
    },
    // Calls an exported entry point, unless a box is waiting. Its result, or null when a box is
    // waiting now (the call went on to show one and continues once it is closed).
    call: function(name) {
      if (Asyncify.currData) return null;
      var args = Array.prototype.slice.call(arguments, 1);
      var strings = [];
      // A string goes as UTF-8; {utf32: s} as code points, for text offered character by character.
      args = args.map(function(a) {
        var p;
        if (typeof a === 'string') {
          p = allocateUTF8(a);
        } else if (a !== null && typeof a === 'object') {
          var bytes = lengthBytesUTF32(a.utf32) + 4;
          p = _malloc(bytes);
          stringToUTF32(a.utf32, p, bytes);
        } else {
          return a;
        }
        strings.push(p);
        return p;
      });
      // The entry points copy their strings before anything can wait.
      var result;
      try { result = Module['_' + name].apply(null, args); } finally { strings.forEach(function(p) { _free(p); }); }
      return Asyncify.currData ? null : result;
    },
    listenEdit: function(field, peer) {
      var composing = null;
      field.addEventListener('keydown', function(e) {
        if (e.isComposing || e.keyCode === 229) return;
        var cap = OrvPage.capOf(e.code);
        if (!cap) return;
        if (OrvPage.call('orv_web_edit_key', peer, cap, e.ctrlKey && !e.altKey ? 1 : 0, e.shiftKey ? 1 : 0) !== 1)
          e.preventDefault();
      });
      field.addEventListener('beforeinput', function(e) {
        // Typed text goes through the filter and is inserted by the peer; everything else
        // (paste, drop, deletions, undo) is the field's own and reported once it is done.
        if (e.inputType === 'insertText' && !e.isComposing && composing === null) {
          e.preventDefault();
          if (e.data) OrvPage.call('orv_web_edit_typed', peer, {utf32: e.data});
        }
      });
      field.addEventListener('compositionstart', function() {
        composing = {value: field.value, start: field.selectionStart, end: field.selectionEnd};
      });
      field.addEventListener('compositionend', function(e) {
        // The input method's result is offered character by character, as if typed, in place
        // of what the composition left in the field.
        var before = composing;
        composing = null;
        if (before) {
          field.value = before.value;
          field.setSelectionRange(before.start, before.end);
        }
        if (e.data) OrvPage.call('orv_web_edit_typed', peer, {utf32: e.data});
      });
      field.addEventListener('input', function(e) {
        if (e.isComposing || composing !== null) return;
        OrvPage.call('orv_web_edit_edited', peer, field.value);
      });
    },
    // The keys held before the program ran (WebEarlyInput.js), offered in order to what has the
    // focus as the browser would have given them then: each to the listeners first, and when none
    // of them took it, what the browser does with that key (act). While a box is open they go to
    // the box, as they would have: Enter, Escape or Space closes it, the rest do nothing there; the
    // keys after the one that closed it wait until the handler that opened it has gone on.
    replay: function(items) {
      while (items.length) {
        var open = Object.keys(OrvPage.boxes)[0];
        var k = items.shift();
        if (open === undefined) {
          OrvPage.offer(k);
        } else if (k.text === undefined && !k.ctrlKey && !k.altKey && !k.metaKey &&
                   (k.key === 'Enter' || k.key === 'Escape' || k.key === ' ')) {
          OrvPage.boxes[open].close();
          setTimeout(function() { OrvPage.replay(items); });
          return;
        }
      }
    },
    offer: function(k) {
      var target = document.activeElement || document.body;
      if (k.text !== undefined) return OrvPage.type(target, k.text);
      var init = {key: k.key, code: k.code, ctrlKey: k.ctrlKey, shiftKey: k.shiftKey, altKey: k.altKey, metaKey: k.metaKey,
                  bubbles: true, cancelable: true, composed: true};
      if (target.dispatchEvent(new KeyboardEvent('keydown', init))) OrvPage.act(target, k);
    },
    isField: function(f) { return f.localName === 'input' && f.type === 'text'; },
    editable: function(f) { return OrvPage.isField(f) && !f.readOnly && !f.disabled; },
    // Text typed into a field, offered as the browser offers it.
    type: function(f, text) {
      if (OrvPage.editable(f)) {
        f.dispatchEvent(new InputEvent('beforeinput', {inputType: 'insertText', data: text, bubbles: true, cancelable: true,
                                                       composed: true}));
      }
    },
    // The field's text changed as by the browser's own editing: the text between start and end
    // replaced, the caret after it, and the change reported as the browser reports it.
    edit: function(f, text, start, end, inputType) {
      if (!OrvPage.editable(f)) return;
      f.setRangeText(text, start, end, 'end');
      f.dispatchEvent(new InputEvent('input', {inputType: inputType, bubbles: true, composed: true}));
    },
    // The edge a step from position goes to in text: over one character (a surrogate pair is
    // one), or with word over the spaces and punctuation, then the letters and digits, of a word.
    edge: function(text, position, step, word) {
      var at = function(i) { return text.charCodeAt(i); };
      var over = function(i) {
        if (step < 0) return i - (i >= 2 && at(i - 1) >= 0xDC00 && at(i - 1) <= 0xDFFF ? 2 : 1);
        return i + (at(i) >= 0xD800 && at(i) <= 0xDBFF ? 2 : 1);
      };
      var inside = function(i) { return step < 0 ? i > 0 : i < text.length; };
      var letter = function(i) {
        return /[\p{L}\p{N}_]/u.test(String.fromCodePoint(text.codePointAt(step < 0 ? over(i) : i)));
      };
      if (!word) return inside(position) ? over(position) : position;
      while (inside(position) && !letter(position)) position = over(position);
      while (inside(position) && letter(position)) position = over(position);
      return position;
    },
    // What the browser does with a key that no listener took, in the controls of the window.
    act: function(f, k) {
      var plain = !k.ctrlKey && !k.altKey && !k.metaKey, ctrl = (k.ctrlKey || k.metaKey) && !k.altKey;
      if (k.key === 'Tab' && plain) return OrvPage.tab(f, k.shiftKey ? -1 : 1);
      if (f.localName === 'input' && f.type === 'checkbox') {
        if (k.key === ' ' && plain) f.click();
        return;
      }
      if (!OrvPage.isField(f)) return;
      var value = f.value, start = f.selectionStart, end = f.selectionEnd;
      // A printable key types its text; Ctrl with Alt is AltGr, which types too.
      if (Array.from(k.key).length === 1 && (plain || (k.ctrlKey && k.altKey))) return OrvPage.type(f, k.key);
      if (k.clipboard !== null && k.clipboard !== undefined) {
        var lower = k.key.toLowerCase();
        if (lower === 'v' || (k.key === 'Insert' && k.shiftKey)) {
          return OrvPage.edit(f, k.clipboard.replace(/[\r\n]/g, ''), start, end, 'insertFromPaste');
        }
        if (navigator.clipboard && k.clipboard) navigator.clipboard.writeText(k.clipboard).catch(function() {});
        if (lower === 'x' || k.key === 'Delete') OrvPage.edit(f, '', start, end, 'deleteByCut');
        return;
      }
      if (k.key === 'Backspace' || k.key === 'Delete') {
        var back = k.key === 'Backspace';
        if (start === end) {
          var to = OrvPage.edge(value, start, back ? -1 : 1, ctrl);
          if (to === start) return;
          if (back) start = to; else end = to;
        }
        return OrvPage.edit(f, '', start, end, back ? 'deleteContentBackward' : 'deleteContentForward');
      }
      if (ctrl && !k.shiftKey && k.key.toLowerCase() === 'a') return f.setSelectionRange(0, value.length);
      var steps = {ArrowLeft: -1, ArrowRight: 1, Home: -2, End: 2};
      if (!(k.key in steps) || k.altKey) return;
      var step = steps[k.key], backward = f.selectionDirection === 'backward';
      var anchor = backward ? end : start, focus = backward ? start : end, target;
      if (step === -2 || step === 2) target = step < 0 ? 0 : value.length;
      else if (!k.shiftKey && start !== end && !ctrl) target = step < 0 ? start : end;
      else target = OrvPage.edge(value, focus, step, ctrl);
      if (!k.shiftKey) return f.setSelectionRange(target, target);
      f.setSelectionRange(Math.min(anchor, target), Math.max(anchor, target), target < anchor ? 'backward' : 'forward');
    },
    // The focus to the next control in the page's order (step 1) or the one before (-1); a field
    // so reached shows its whole text selected.
    tab: function(from, step) {
      var all = Array.prototype.filter.call(document.querySelectorAll('input, [tabindex]'), function(e) {
        return e.tabIndex >= 0 && !e.disabled && !e.closest('[inert]') && e.getClientRects().length > 0;
      });
      if (!all.length) return;
      var i = all.indexOf(from);
      var next = all[i < 0 ? (step > 0 ? 0 : all.length - 1) : (i + step + all.length) % all.length];
      next.focus();
      if (OrvPage.isField(next)) next.select();
    },
    // The box's promise of being closed, by its button, Enter or Escape.
    closed: function(handle) {
      var box = OrvPage.boxes[handle];
      return new Promise(function(resolve) { box.resolve = resolve; });
    },
    // The calls of op, by name (WebComboBox.js adds the lists' own).
    ops: {
      create: function(tag, parent) {
        return OrvPage.add(OrvPage.make(tag, parent ? OrvPage.get(parent) : document.body));
      },
      setAttribute: function(handle, name, value) { OrvPage.get(handle).setAttribute(name, value); },
      removeAttribute: function(handle, name) { OrvPage.get(handle).removeAttribute(name); },
      setStyle: function(handle, name, value) { OrvPage.get(handle).style.setProperty(name, value); },
      setBounds: function(handle, left, top, width, height) {
        var s = OrvPage.get(handle).style;
        s.left = left + 'px';
        s.top = top + 'px';
        if (width >= 0) s.width = width + 'px';
        if (height >= 0) s.height = height + 'px';
      },
      setText: function(handle, text) { OrvPage.get(handle).textContent = text; },
      setTitle: function(text) { document.title = text; },
      focus: function(handle) { OrvPage.get(handle).focus(); },
      // The window is shown: what was typed before, held by the page (WebEarlyInput.js), is
      // offered to it once the program's start is done.
      replayEarlyInput: function() {
        if (typeof window === 'undefined' || !window.OrvEarlyInput) return;
        var held = window.OrvEarlyInput.take();
        if (held.length) queueMicrotask(function() { OrvPage.replay(held); });
      },
      // The caret after the text, where setting another text puts it: also in a field of the
      // page's markup, which shows that text already.
      setFieldValue: function(handle, value) {
        var f = OrvPage.get(handle);
        if (f.value !== value) f.value = value;
        else f.setSelectionRange(value.length, value.length);
      },
      // Replaces the selection by the character, the caret after it, as typing does.
      fieldInsert: function(handle, character) {
        var f = OrvPage.get(handle);
        f.setRangeText(String.fromCodePoint(character), f.selectionStart, f.selectionEnd, 'end');
      },
      // Deletes the selection, or else the character before the caret, as Backspace does.
      fieldBackspace: function(handle) {
        var f = OrvPage.get(handle), start = f.selectionStart, end = f.selectionEnd;
        if (start === end) start = OrvPage.edge(f.value, start, -1, false);
        if (start !== end) f.setRangeText('', start, end, 'end');
      },
      listenEdit: function(handle, peer) { OrvPage.listenEdit(OrvPage.get(handle), peer); },
      setChecked: function(handle, checked) { OrvPage.get(handle).checked = !!checked; },
      listenCheck: function(handle, peer) {
        var box = OrvPage.get(handle);
        box.addEventListener('change', function() {
          OrvPage.call('orv_web_check_clicked', peer, box.checked ? 1 : 0);
        });
      },
    },
  },

  orv_page_create__deps: ['$OrvPage'],
  orv_page_create: function(tag, parent) { return OrvPage.op('create', UTF8ToString(tag), parent); },
  orv_page_set_attribute__deps: ['$OrvPage'],
  orv_page_set_attribute: function(handle, name, value) {
    OrvPage.op('setAttribute', handle, UTF8ToString(name), UTF8ToString(value));
  },
  orv_page_remove_attribute__deps: ['$OrvPage'],
  orv_page_remove_attribute: function(handle, name) { OrvPage.op('removeAttribute', handle, UTF8ToString(name)); },
  orv_page_set_style__deps: ['$OrvPage'],
  orv_page_set_style: function(handle, name, value) {
    OrvPage.op('setStyle', handle, UTF8ToString(name), UTF8ToString(value));
  },
  orv_page_set_bounds__deps: ['$OrvPage'],
  orv_page_set_bounds: function(handle, left, top, width, height) {
    OrvPage.op('setBounds', handle, left, top, width, height);
  },
  orv_page_set_text__deps: ['$OrvPage'],
  orv_page_set_text: function(handle, text) { OrvPage.op('setText', handle, UTF8ToString(text)); },
  orv_page_set_title__deps: ['$OrvPage'],
  orv_page_set_title: function(text) { OrvPage.op('setTitle', UTF8ToString(text)); },
  orv_page_focus__deps: ['$OrvPage'],
  orv_page_focus: function(handle) { OrvPage.op('focus', handle); },
  orv_page_replay_early_input__deps: ['$OrvPage'],
  orv_page_replay_early_input: function() { OrvPage.op('replayEarlyInput'); },
  // The viewport's size in CSS pixels into size[0], size[1].
  orv_page_viewport__deps: ['$OrvPage'],
  orv_page_viewport: function(size) {
    OrvPage.asks('the viewport');
    HEAP32[size >> 2] = document.documentElement.clientWidth;
    HEAP32[(size >> 2) + 1] = document.documentElement.clientHeight;
  },

  orv_page_field_value__deps: ['$OrvPage'],
  orv_page_field_value: function(handle) {
    OrvPage.asks('a field\'s text');
    return allocateUTF8(OrvPage.get(handle).value);
  },
  orv_page_set_field_value__deps: ['$OrvPage'],
  orv_page_set_field_value: function(handle, text) { OrvPage.op('setFieldValue', handle, UTF8ToString(text)); },
  orv_page_field_insert__deps: ['$OrvPage'],
  orv_page_field_insert: function(handle, character) { OrvPage.op('fieldInsert', handle, character); },
  orv_page_field_backspace__deps: ['$OrvPage'],
  orv_page_field_backspace: function(handle) { OrvPage.op('fieldBackspace', handle); },
  orv_page_listen_edit__deps: ['$OrvPage'],
  orv_page_listen_edit: function(handle, peer) { OrvPage.op('listenEdit', handle, peer); },

  orv_page_set_checked__deps: ['$OrvPage'],
  orv_page_set_checked: function(handle, checked) { OrvPage.op('setChecked', handle, checked); },
  orv_page_listen_check__deps: ['$OrvPage'],
  orv_page_listen_check: function(handle, peer) { OrvPage.op('listenCheck', handle, peer); },

  // A modal box: its caption, the text, one "OK"; with the stop icon when stop is set. Opened
  // over the inert page and measured: its size into size[0], size[1]. For the error box the text
  // wraps within two thirds of the viewport and shows the whole lines that fit in two thirds of
  // its height.
  orv_page_open_box__deps: ['$OrvPage'],
  orv_page_open_box: function(stop, caption, text, size) {
    OrvPage.asks('a box');
    var dialog = document.createElement('dialog');
    dialog.className = 'orv-box';
    var title = document.createElement('div');
    title.className = 'orv-box-caption';
    title.id = 'orv-box-caption-' + OrvPage.elements.length;
    title.textContent = UTF8ToString(caption);
    var body = document.createElement('div');
    body.className = 'orv-box-body';
    var message = document.createElement('div');
    message.className = 'orv-box-text';
    message.id = title.id + '-text';
    message.textContent = UTF8ToString(text);
    if (stop) {
      var icon = document.createElement('div');
      icon.className = 'orv-box-stop';
      icon.setAttribute('aria-hidden', 'true');
      body.appendChild(icon);
      dialog.setAttribute('role', 'alertdialog');
    }
    body.appendChild(message);
    var buttons = document.createElement('div');
    buttons.className = 'orv-box-buttons';
    var ok = document.createElement('button');
    ok.textContent = 'OK';
    buttons.appendChild(ok);
    dialog.appendChild(title);
    dialog.appendChild(body);
    dialog.appendChild(buttons);
    dialog.setAttribute('aria-labelledby', title.id);
    dialog.setAttribute('aria-describedby', message.id);
    document.body.appendChild(dialog);
    var handle = OrvPage.add(dialog);
    var focus = document.activeElement;
    var caret = focus && OrvPage.isField(focus) ? [focus.selectionStart, focus.selectionEnd, focus.selectionDirection] : null;
    var box = OrvPage.boxes[handle] = {focus: focus, caret: caret, resolve: null};
    // The waiting handler resumes as the box closes, in the same task: the dialog's own close
    // event comes in a later one, after which a key already meant for the window could be lost.
    var close = function() {
      if (dialog.open) dialog.close();
      var resolve = box.resolve;
      box.resolve = null;
      if (resolve) resolve();
    };
    box.close = close;
    ok.addEventListener('click', close);
    dialog.addEventListener('cancel', function(e) { e.preventDefault(); close(); });
    dialog.addEventListener('close', close);
    dialog.showModal();
    ok.focus();
    HEAP32[size >> 2] = dialog.offsetWidth;
    HEAP32[(size >> 2) + 1] = dialog.offsetHeight;
    return handle;
  },
  // What the error box's layout is computed from, in CSS pixels: the viewport, what the dialog
  // adds round its client area (border, caption), the caption's width, the text's line height and
  // average character width. The box is laid out by the program from these (ErrorBoxLayout).
  orv_page_box_metrics__deps: ['$OrvPage'],
  orv_page_box_metrics: function(handle, out) {
    var dialog = OrvPage.get(handle), message = dialog.querySelector('.orv-box-text');
    var caption = dialog.querySelector('.orv-box-caption');
    var probe = document.createElement('div');
    probe.className = 'orv-box-probe orv-box-text';
    probe.textContent = 'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ';
    dialog.appendChild(probe);
    var average = Math.max(1, Math.round(probe.getBoundingClientRect().width / 52));
    probe.remove();
    var viewport = document.documentElement;
    var values = [viewport.clientWidth, viewport.clientHeight, dialog.offsetWidth - dialog.clientWidth,
                  dialog.offsetHeight - dialog.clientHeight + caption.offsetHeight, Math.ceil(caption.scrollWidth),
                  Math.round(parseFloat(getComputedStyle(message).lineHeight)), average];
    for (var i = 0; i < values.length; ++i) HEAP32[(out >> 2) + i] = values[i];
  },
  // The size the first length characters (code points) of the box's text take in its font, in
  // lines no wider than width; a long text also breaks a word longer than a line at the edge.
  orv_page_measure_box_text__deps: ['$OrvPage'],
  orv_page_measure_box_text: function(handle, length, width, longText, out) {
    var dialog = OrvPage.get(handle), message = dialog.querySelector('.orv-box-text');
    var probe = document.createElement('div');
    probe.className = 'orv-box-probe orv-box-text' + (longText ? ' orv-box-long' : '');
    probe.style.maxWidth = width + 'px';
    probe.textContent = Array.from(message.textContent).slice(0, length).join('');
    dialog.appendChild(probe);
    var r = probe.getBoundingClientRect();
    probe.remove();
    HEAP32[out >> 2] = Math.ceil(r.width);
    HEAP32[(out >> 2) + 1] = Math.ceil(r.height);
  },
  // Puts the error box's parts where the layout says (client, icon, text and button as left, top,
  // width, height) and returns its size with its frame. The text element keeps the whole text and
  // shows only its area.
  orv_page_lay_out_box__deps: ['$OrvPage'],
  orv_page_lay_out_box: function(handle, layout, longText, size) {
    var v = function(i) { return HEAP32[(layout >> 2) + i]; };
    var dialog = OrvPage.get(handle), body = dialog.querySelector('.orv-box-body');
    var bar = dialog.querySelector('.orv-box-buttons'), ok = bar.querySelector('button');
    dialog.classList.add('orv-box-laid');
    body.appendChild(ok);
    bar.remove();
    body.style.width = v(0) + 'px';
    body.style.height = v(1) + 'px';
    var place = function(element, i) {
      var s = element.style;
      s.left = v(i) + 'px'; s.top = v(i + 1) + 'px'; s.width = v(i + 2) + 'px'; s.height = v(i + 3) + 'px';
    };
    place(body.querySelector('.orv-box-stop'), 2);
    var message = body.querySelector('.orv-box-text');
    if (longText) message.classList.add('orv-box-long');
    place(message, 6);
    place(ok, 10);
    ok.focus();  // moving it took the focus away
    HEAP32[size >> 2] = dialog.offsetWidth;
    HEAP32[(size >> 2) + 1] = dialog.offsetHeight;
  },
  orv_page_place_box__deps: ['$OrvPage'],
  orv_page_place_box: function(handle, left, top) {
    var s = OrvPage.get(handle).style;
    s.left = left + 'px';
    s.top = top + 'px';
  },
  // The box is gone: removed, and the focus back where it was, a field's caret too.
  orv_page_remove_box__deps: ['$OrvPage'],
  orv_page_remove_box: function(handle) {
    var box = OrvPage.boxes[handle];
    OrvPage.get(handle).remove();
    OrvPage.elements[handle] = null;
    delete OrvPage.boxes[handle];
    // A click on "OK" leaves the document's selection in the box; while it is there, a field
    // given the focus back shows its caret but takes no typed text.
    document.getSelection().removeAllRanges();
    if (box.focus && box.focus.focus) box.focus.focus();
    if (box.caret) box.focus.setSelectionRange(box.caret[0], box.caret[1], box.caret[2]);
  },
});
