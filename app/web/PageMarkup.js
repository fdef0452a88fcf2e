// The window's markup: the program itself, run once at build time under Node.js in a document of
// its own (this script, run before the program's glue by KeepStart.mjs), prints the body of that
// document as HTML once its start is done, with the window made and shown as the page holds it
// then. The build writes it into index.html, so the browser draws the window while the module
// loads; the calls of that same start, made again on the page, take those elements over then
// (platform/web/WebPage.js, WebStart.js).
// The document has just what the peers use of a browser's while they make and show a window
// (elements, attributes, inline styles, texts, a field's value, a box's check, the focus, which
// the markup gives as autofocus), nothing drawn and no event ever raised.
var MarkupDocument = {
  // Elements with no end tag.
  empty: {input: true},
  Element: function(tag) {
    var e = this;
    e.localName = tag;
    e.attributes = [];
    e.children = [];
    e.parentNode = null;
    e.text = null;
    var declarations = [];
    e.style = {
      setProperty: function(name, value) {
        var found = declarations.find(function(d) { return d[0] === name; });
        if (found) found[1] = value; else declarations.push([name, value]);
        e.setAttribute('style', declarations.map(function(d) { return d[0] + ': ' + d[1] + ';'; }).join(' '), true);
      },
    };
    ['left', 'top', 'width', 'height'].forEach(function(name) {
      Object.defineProperty(e.style, name, {set: function(value) { e.style.setProperty(name, value); }});
    });
    e.setAttribute = function(name, value, fromStyle) {
      value = String(value);
      if (name === 'style' && !fromStyle) {
        declarations = value.split(';').map(function(d) { return d.trim(); }).filter(Boolean).map(function(d) {
          var colon = d.indexOf(':');
          return [d.slice(0, colon).trim(), d.slice(colon + 1).trim()];
        });
      }
      var found = e.attributes.find(function(a) { return a[0] === name; });
      if (found) found[1] = value; else e.attributes.push([name, value]);
    };
    e.getAttribute = function(name) {
      var found = e.attributes.find(function(a) { return a[0] === name; });
      return found ? found[1] : null;
    };
    e.removeAttribute = function(name) {
      e.attributes = e.attributes.filter(function(a) { return a[0] !== name; });
    };
    var reflect = function(property, attribute, bool) {
      Object.defineProperty(e, property, {
        get: function() { var v = e.getAttribute(attribute); return bool ? v !== null : v || ''; },
        set: function(v) { if (!bool) e.setAttribute(attribute, v); else if (v) e.setAttribute(attribute, ''); else e.removeAttribute(attribute); },
      });
    };
    // A field's value and a box's check as the markup gives them: their first ones.
    reflect('id', 'id');
    reflect('className', 'class');
    reflect('value', 'value');
    reflect('hidden', 'hidden', true);
    reflect('checked', 'checked', true);
    Object.defineProperty(e, 'tabIndex', {set: function(v) { e.setAttribute('tabindex', v); }});
    Object.defineProperty(e, 'textContent', {
      get: function() { return e.text !== null ? e.text : e.children.map(function(c) { return c.textContent; }).join(''); },
      set: function(v) { e.children.forEach(function(c) { c.parentNode = null; }); e.children = []; e.text = String(v); },
    });
    Object.defineProperty(e, 'firstElementChild', {get: function() { return e.children[0] || null; }});
    Object.defineProperty(e, 'nextElementSibling', {get: function() {
      if (!e.parentNode) return null;
      var c = e.parentNode.children;
      return c[c.indexOf(e) + 1] || null;
    }});
    e.classList = {
      contains: function(name) { return (e.className.split(/\s+/)).indexOf(name) >= 0; },
      add: function(name) { if (!e.classList.contains(name)) e.className = (e.className + ' ' + name).trim(); },
      remove: function(name) { e.className = e.className.split(/\s+/).filter(function(c) { return c && c !== name; }).join(' '); },
      toggle: function(name, on) {
        if (on === undefined) on = !e.classList.contains(name);
        if (on) e.classList.add(name); else if (e.getAttribute('class') !== null) e.classList.remove(name);
        return on;
      },
    };
    e.appendChild = function(child) {
      if (child.parentNode) child.remove();
      e.text = null;
      e.children.push(child);
      child.parentNode = e;
      return child;
    };
    e.remove = function() {
      if (!e.parentNode) return;
      e.parentNode.children.splice(e.parentNode.children.indexOf(e), 1);
      e.parentNode = null;
    };
    e.addEventListener = function() {};
    e.focus = function() {
      var before = MarkupDocument.document.activeElement;
      if (before.removeAttribute) before.removeAttribute('autofocus');
      MarkupDocument.document.activeElement = e;
      e.setAttribute('autofocus', '');
    };
  },
  escape: function(text, quote) {
    text = text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
    return quote ? text.replace(/"/g, '&quot;') : text;
  },
  html: function(e) {
    var attributes = e.attributes.map(function(a) {
      return ' ' + a[0] + (a[1] === '' ? '' : '="' + MarkupDocument.escape(a[1], true) + '"');
    }).join('');
    var open = '<' + e.localName + attributes + '>';
    if (MarkupDocument.empty[e.localName]) return open;
    var inner = e.text !== null ? MarkupDocument.escape(e.text) : e.children.map(MarkupDocument.html).join('');
    return open + inner + '</' + e.localName + '>';
  },
  install: function() {
    var body = new MarkupDocument.Element('body');
    MarkupDocument.document = {
      body: body,
      activeElement: body,
      title: '',
      createElement: function(tag) { return new MarkupDocument.Element(tag); },
      addEventListener: function() {},
    };
    globalThis.document = MarkupDocument.document;
    globalThis.window = {addEventListener: function() {}};
  },
};
MarkupDocument.install();
// The body's elements, one a line, once the program's start is done.
Module['postRun'] = [function() {
  out(MarkupDocument.document.body.children.map(MarkupDocument.html).join('\n'));
}];
