// The page's program run once by the build, its start kept for the page: run in the document of
// PageMarkup.js, which prints the window as the start left it, it gives its memory, the top of its
// stack and the calls to the page the start made (platform/web/WebStart.js). Writes the page's
// module with that memory and stack as its initial ones, the page's script with those calls put
// before its glue, and the window's markup, for index.html.
// Usage: node KeepStart.mjs GLUE WASM DOCUMENT SCRIPT MODULE MARKUP
import {readFileSync, writeFileSync} from 'node:fs';
import vm from 'node:vm';

const [glue, wasm, document, script, module, markup] = process.argv.slice(2);
const source = readFileSync(glue, 'utf8'), binary = readFileSync(wasm);
const started = new Promise((resolve, reject) => {
  let kept = null, printed = null;
  const settle = () => { if (kept !== null && printed !== null) resolve({kept, printed}); };
  globalThis.Module = {
    wasmBinary: binary,
    orvKeep: (value) => { kept = value; settle(); },
    print: (text) => { printed = text; settle(); },
    printErr: (text) => console.error(text),
    onAbort: (what) => reject(new Error(`the program aborted as it started: ${what}`)),
  };
});
vm.runInThisContext(`${readFileSync(document, 'utf8')}\n${source}`, {filename: glue});
const {kept, printed} = await started;
if (!printed.startsWith('<')) throw new Error(`the program printed no markup but: ${printed.slice(0, 200)}`);

// The module's binary, its sections as they stand but for the ones given anew.
const unsigned = (n) => {
  const out = [];
  do {
    let byte = n & 0x7f;
    n >>>= 7;
    if (n) byte |= 0x80;
    out.push(byte);
  } while (n);
  return out;
};
const signed = (n) => {
  const out = [];
  for (;;) {
    const byte = n & 0x7f;
    n >>= 7;
    if ((n === 0 && !(byte & 0x40)) || (n === -1 && byte & 0x40)) return [...out, byte];
    out.push(byte | 0x80);
  }
};
// A reader of bytes from at: a byte, and LEB128 numbers, unsigned or signed (32 bits).
function reader(bytes, at = 0) {
  const r = {
    at,
    byte: () => bytes[r.at++],
    number: (signedNumber = false) => {
      let value = 0, shift = 0, byte;
      do {
        byte = bytes[r.at++];
        value |= (byte & 0x7f) << shift;
        shift += 7;
      } while (byte & 0x80);
      if (signedNumber) return shift < 32 && byte & 0x40 ? value | (-1 << shift) : value;
      return value >>> 0;
    },
  };
  return r;
}
function sections(bytes) {
  const list = [], r = reader(bytes, 8);
  while (r.at < bytes.length) {
    const id = r.byte(), size = r.number();
    list.push({id, body: bytes.subarray(r.at, r.at + size)});
    r.at += size;
  }
  return list;
}

// The globals with the stack's top as the start left it: the one mutable i32 that began at the
// top the start began with.
function globals(body, [before, after]) {
  const out = [], r = reader(body);
  const count = r.number();
  let found = 0;
  out.push(...unsigned(count));
  for (let i = 0; i < count; ++i) {
    const type = r.byte(), mutable = r.byte(), op = r.byte();
    if (op !== 0x41 && op !== 0x23) throw new Error(`global ${i} begins with an expression of ${op}`);
    const value = r.number(op === 0x41);
    if (r.byte() !== 0x0b) throw new Error(`global ${i} has a longer expression`);
    const stack = type === 0x7f && mutable === 1 && op === 0x41 && value === before;
    if (stack) ++found;
    out.push(type, mutable, op, ...(op === 0x41 ? signed(stack ? after : value) : unsigned(value)), 0x0b);
  }
  if (found !== 1) throw new Error(`${found} globals hold the stack's top ${before}, not one`);
  return out;
}

// The memory as data: its runs of bytes other than zero, each a segment, runs apart by a few
// zeros as one.
function data(memory) {
  const segments = [];
  for (let i = 0; i < memory.length;) {
    if (!memory[i]) { ++i; continue; }
    let last = i;
    for (let k = i + 1; k < memory.length && k - last <= 16; ++k) if (memory[k]) last = k;
    segments.push([0, 0x41, ...signed(i), 0x0b, ...unsigned(last + 1 - i), ...memory.subarray(i, last + 1)]);
    i = last + 1;
  }
  return [...unsigned(segments.length), ...segments.flat()];
}

const parts = sections(binary);
const limits = parts.find((s) => s.id === 5)?.body;
if (!limits || limits[0] !== 1) throw new Error('the module has not one memory of its own');
const pages = reader(limits, 2).number();  // the memory's least size: after its count and flags
if (kept.memory.length > pages * 65536) throw new Error(`the start grew the memory to ${kept.memory.length} bytes`);
if (parts.some((s) => s.id === 12)) throw new Error('the module counts its data segments: not kept here');
const out = [binary.subarray(0, 8)];
for (const s of parts) {
  const body = s.id === 6 ? globals(s.body, kept.stack) : s.id === 11 ? data(kept.memory) : s.body;
  out.push(Uint8Array.from([s.id, ...unsigned(body.length)]), Uint8Array.from(body));
}
writeFileSync(module, Buffer.concat(out));
writeFileSync(markup, `${printed}\n`);
// The script's first line asks Chromium to compile all of it at once, with the script's parse,
// which it does beside the page's own thread for a script it fetches: every function of the glue
// runs as the page starts or as the first key comes, and compiled one by one as they are first
// called they would take the page's thread.
const calls = JSON.stringify(JSON.stringify(kept.calls));
const start = ['//# allFunctionsCalledOnLoad', "var Module = typeof Module != 'undefined' ? Module : {};",
               `Module['orvStart'] = ${calls};`, ''].join('\n');
writeFileSync(script, start + source);
