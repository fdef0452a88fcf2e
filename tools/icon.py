#!/usr/bin/env python3
"""Builds the program's icon from its text source (a palette and 32 rows of pixels).

  icon.py SOURCE --ico OUT.ico          one 32 x 32 image of 16 colours, with its transparency mask
  icon.py SOURCE --png OUT.png [--size N]  the same picture as an RGBA PNG, N x N

Sizes other than multiples of 32 are resampled by area, so each pixel of the result shows the
share of each source pixel it covers.

Standard library only, so that every build machine can run it.
"""
import argparse
import math
import struct
import sys
import zlib

SIZE = 32
BLACK = (0, 0, 0)


def load(path):
    palette, rows, section = {}, [], None
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            if line in ("palette", "pixels"):
                section = line
                continue
            if section == "palette":
                key, value = line.split()
                palette[key] = None if value == "transparent" else tuple(int(value[i:i + 2], 16) for i in (1, 3, 5))
            elif section == "pixels":
                rows.append(line)
            else:
                sys.exit(f"{path}:{number}: text before 'palette'")
    colours = [c for c in palette.values() if c is not None]
    if len(colours) > 16:
        sys.exit(f"{path}: {len(colours)} colours; an icon of 16 colours has at most 16")
    if len(rows) != SIZE or any(len(r) != SIZE for r in rows):
        sys.exit(f"{path}: the picture must be {SIZE} rows of {SIZE} pixels")
    for r in rows:
        for ch in r:
            if ch not in palette:
                sys.exit(f"{path}: pixel '{ch}' is not in the palette")
    return palette, rows


def write_ico(palette, rows, out):
    colours = [c for c in palette.values() if c is not None]
    # Windows draws an icon as (background AND mask) XOR colour: a transparent pixel must carry
    # black, or it tints whatever the icon stands on.
    if BLACK not in colours and len(colours) == 16:
        sys.exit("the icon needs a black palette entry for its transparent pixels: use at most 15 other colours")
    colours += [BLACK] * (16 - len(colours))
    index = {k: colours.index(BLACK if v is None else v) for k, v in palette.items()}
    # Bitmap rows go bottom-up; 4 bits a pixel, then a 1-bit mask (1 = transparent), rows padded to 4 bytes.
    xor = b"".join(bytes((index[r[x]] << 4) | index[r[x + 1]] for x in range(0, SIZE, 2)) for r in reversed(rows))
    mask = b""
    for r in reversed(rows):
        bits = 0
        for ch in r:
            bits = (bits << 1) | (1 if palette[ch] is None else 0)
        mask += struct.pack(">I", bits)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    table = b"".join(bytes((b, g, r, 0)) for (r, g, b) in colours)
    image = header + table + xor + mask
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 22)
    with open(out, "wb") as f:
        f.write(directory + image)


def coverage(size):
    """For each pixel of a row of size pixels: (source pixel, share of it) pairs."""
    spans = []
    for x in range(size):
        lo, hi = x * SIZE / size, (x + 1) * SIZE / size
        spans.append([(s, min(hi, s + 1) - max(lo, s)) for s in range(math.floor(lo), math.ceil(hi))])
    return spans


def render(palette, rows, size):
    """The picture at size x size: rows of (r, g, b, a), colours mixed with their alpha."""
    spans = coverage(size)
    out = []
    for ys in spans:
        line = []
        for xs in spans:
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy, wy in ys:
                for sx, wx in xs:
                    colour = palette[rows[sy][sx]]
                    if colour is None:
                        continue
                    w = wx * wy * size * size / (SIZE * SIZE)
                    for i in range(3):
                        acc[i] += colour[i] * w
                    acc[3] += w
            a = acc[3]
            line.append(tuple(round(c / a) for c in acc[:3]) + (round(a * 255),) if a > 0 else (0, 0, 0, 0))
        out.append(line)
    return out


def write_png(palette, rows, out, size):
    raw = b"".join(b"\0" + b"".join(bytes(p) for p in line) for line in render(palette, rows, size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(out, "wb") as f:
        f.write(png)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source")
    parser.add_argument("--ico")
    parser.add_argument("--png")
    parser.add_argument("--size", type=int, default=SIZE)
    args = parser.parse_args()
    palette, rows = load(args.source)
    if args.ico:
        write_ico(palette, rows, args.ico)
    if args.png:
        write_png(palette, rows, args.png, args.size)


if __name__ == "__main__":
    main()
