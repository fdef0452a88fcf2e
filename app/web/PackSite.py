#!/usr/bin/env python3
"""The page's last two build steps, on the built site folder.

  PackSite.py worker SITE TEMPLATE OUTPUT
      Writes the service worker: TEMPLATE with @STORE@ replaced by the store's name for this version
      of the site (from a digest of all of its files) and @FILES@ by the files it keeps, each with
      its SHA-256 digest, so that the worker stores one whole version or none.
  PackSite.py one-file SITE OUTPUT
      Writes the page as one file that works opened from disk: the site's index.html with its script,
      its module and its icon inside it, and without what only a served site has (the manifest, the
      service worker, the fetching of the module).
"""
import base64
import hashlib
import json
import re
import sys
from pathlib import Path

# What the worker keeps: the page (as the folder's address and as index.html), what it loads, and
# what installing it as an app asks for.
KEPT = ['index.html', 'orvanthe-calc.js', 'orvanthe-calc.wasm', 'manifest.webmanifest',
        'icon-32.png', 'icon-192.png', 'icon-512.png']


def digest(data):
    return hashlib.sha256(data).hexdigest()


def worker(site, template, output):
    files = {name: (site / name).read_bytes() for name in KEPT}
    kept = [['./', digest(files['index.html'])]] + [[name, digest(data)] for name, data in files.items()]
    version = digest(''.join(f'{name} {hash}\n' for name, hash in kept).encode())[:16]
    text = template.read_text(encoding='utf-8')
    for mark in ('@STORE@', '@FILES@'):
        if text.count(mark) != 1:
            sys.exit(f'{template}: {mark} stands {text.count(mark)} times, not once')
    text = text.replace('@STORE@', f'orvanthe-calc-{version}').replace('@FILES@', json.dumps(kept))
    output.write_text(text, encoding='utf-8')


def replace_once(text, pattern, replacement, what):
    found = re.findall(pattern, text)
    if len(found) != 1:
        sys.exit(f'index.html: {len(found)} {what}, not one')
    return re.sub(pattern, lambda _: replacement, text)


def one_file(site, output):
    page = (site / 'index.html').read_text(encoding='utf-8')
    # Inline, the script is compiled on the page's own thread as it is parsed: compiled at once,
    # as its first line asks of a fetched one, it would hold the window back.
    script = (site / 'orvanthe-calc.js').read_text(encoding='utf-8')
    script = script.replace('//# allFunctionsCalledOnLoad\n', '', 1)
    module = base64.b64encode((site / 'orvanthe-calc.wasm').read_bytes()).decode()
    icon = base64.b64encode((site / 'icon-32.png').read_bytes()).decode()
    # The script stands inside a script element: nothing in it may end that element.
    if re.search(r'</script|<!--', script, re.I):
        sys.exit('orvanthe-calc.js holds a text that would end its script element')
    page = replace_once(page, r'<link rel="manifest"[^>]*>\n', '', 'manifest links')
    page = replace_once(page, r'<link rel="apple-touch-icon"[^>]*>\n', '', 'touch icons')
    page = replace_once(page, r'href="icon-32\.png"', f'href="data:image/png;base64,{icon}"', 'icons')
    page = replace_once(page, r'(?s)<script>\n// Offline.*?</script>\n',
                        '<script>\n// The module is inside this file, as its bytes.\n'
                        f'var Module = {{wasmBinary: Uint8Array.from(atob("{module}"), (c) => c.charCodeAt(0))}};\n'
                        '</script>\n', 'service worker scripts')
    page = replace_once(page, r"(?s)<script>\n// The module's script runs.*?</script>",
                        f'<script>\n{script}\n</script>', 'module scripts')
    output.write_text(page, encoding='utf-8')


def main(args):
    if len(args) == 4 and args[0] == 'worker':
        worker(Path(args[1]), Path(args[2]), Path(args[3]))
    elif len(args) == 3 and args[0] == 'one-file':
        one_file(Path(args[1]), Path(args[2]))
    else:
        sys.exit(__doc__)


if __name__ == '__main__':
    main(sys.argv[1:])
