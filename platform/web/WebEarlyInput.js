// The keys of a window shown before its module runs. The page's markup draws the window with the
// caret in its first field at once, but until the program runs nothing can filter a key: every
// key the window is given is held here with nothing done, in order, and the program offers each
// to the window as it starts (OrvPage.replay in WebPage.js), as if it had been typed then. An
// input method's text is held once composed; a paste, copy or cut chord keeps what it would have
// taken. The mouse does nothing until then. Written into the page inline, after the window.
(function() {
  var held = [];
  var composing = null;
  var listeners = [];
  var on = function(type, listener, options) {
    window.addEventListener(type, listener, options || true);
    listeners.push([type, listener, options || true]);
  };
  // The chords whose clipboard event is held with them: what the browser would paste, or copy.
  var clipboardChord = function(e) {
    var k = e.key.length === 1 ? e.key.toLowerCase() : e.key, ctrl = (e.ctrlKey || e.metaKey) && !e.altKey;
    if (ctrl && !e.shiftKey && (k === 'v' || k === 'c' || k === 'x' || k === 'Insert')) return true;
    return !e.ctrlKey && !e.altKey && !e.metaKey && e.shiftKey && (k === 'Insert' || k === 'Delete');
  };
  on('keydown', function(e) {
    if (e.isComposing || e.keyCode === 229) return;
    held.push({key: e.key, code: e.code, ctrlKey: e.ctrlKey, shiftKey: e.shiftKey, altKey: e.altKey, metaKey: e.metaKey,
               clipboard: clipboardChord(e) ? '' : null});
    // A clipboard chord goes on to its clipboard event, which is held with it (below).
    if (!clipboardChord(e)) e.preventDefault();
  });
  var clipboard = function(e) {
    e.preventDefault();
    var last = held[held.length - 1], field = document.activeElement;
    if (!last || last.clipboard !== '') return;
    if (e.type === 'paste') last.clipboard = e.clipboardData ? e.clipboardData.getData('text/plain') : '';
    else if (field && typeof field.selectionStart === 'number') {
      last.clipboard = field.value.slice(field.selectionStart, field.selectionEnd);
    }
  };
  ['paste', 'copy', 'cut'].forEach(function(type) { on(type, clipboard); });
  on('compositionstart', function(e) {
    var f = e.target;
    composing = {field: f, value: f.value, start: f.selectionStart, end: f.selectionEnd};
  });
  on('compositionend', function(e) {
    // The composition's text is held; the field shows again what it showed before.
    var before = composing;
    composing = null;
    if (before && typeof before.value === 'string') {
      before.field.value = before.value;
      before.field.setSelectionRange(before.start, before.end);
    }
    if (e.data) held.push({text: e.data});
  });
  var refuse = function(e) { e.preventDefault(); };
  ['mousedown', 'click', 'dblclick', 'auxclick', 'contextmenu', 'dragstart', 'drop'].forEach(function(type) {
    on(type, refuse);
  });
  on('touchstart', refuse, {capture: true, passive: false});
  window.OrvEarlyInput = {
    // What was held, in order; nothing is held from then on.
    take: function() {
      listeners.forEach(function(l) { window.removeEventListener(l[0], l[1], l[2]); });
      listeners = [];
      delete window.OrvEarlyInput;
      return held;
    },
  };
})();
