#!/usr/bin/env python3
"""Checks the icon an X window carries for task bars and window lists (_NET_WM_ICON): each size
asked for is there, with the pixels tools/icon.py makes from the icon's text source at that size.
Colours are compared as drawn over black (premultiplied), within a step of rounding.

  window-icon.py WINDOW ICON_SOURCE SIZE...
Prints the sizes found; exits non-zero with the first difference.
"""
import pathlib
import subprocess
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent.parent / "tools"))
import icon  # noqa: E402


def window_icons(window):
    out = subprocess.run(["xprop", "-id", window, "-notype", "32c", "_NET_WM_ICON"],
                         capture_output=True, text=True, check=True).stdout
    if "=" not in out:
        sys.exit(f"the window has no _NET_WM_ICON: {out.strip()}")
    values = [int(v) for v in out.split("=", 1)[1].replace(",", " ").split()]
    icons, i = {}, 0
    while i + 2 <= len(values):
        w, h = values[i], values[i + 1]
        icons[(w, h)] = values[i + 2:i + 2 + w * h]
        i += 2 + w * h
    return icons


def premultiplied(r, g, b, a):
    return tuple(round(c * a / 255) for c in (r, g, b)) + (a,)


def main():
    window, source, sizes = sys.argv[1], sys.argv[2], [int(s) for s in sys.argv[3:]]
    icons = window_icons(window)
    palette, rows = icon.load(source)
    for size in sizes:
        pixels = icons.get((size, size))
        if pixels is None:
            sys.exit(f"no {size} x {size} icon; the window has {sorted(icons)}")
        want = [p for line in icon.render(palette, rows, size) for p in line]
        for n, (argb, expected) in enumerate(zip(pixels, want)):
            got = premultiplied((argb >> 16) & 255, (argb >> 8) & 255, argb & 255, argb >> 24)
            if any(abs(x - y) > 1 for x, y in zip(got, premultiplied(*expected))):
                sys.exit(f"{size} x {size}: pixel {n % size},{n // size} is {got}, the icon has {expected}")
    print("icons " + ", ".join(f"{w}x{h}" for w, h in sorted(icons)))


main()
