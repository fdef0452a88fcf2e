#!/usr/bin/env python3
"""Checks the screenshot that `scripts/run.sh win32` takes without a display: it must show the
calculator's window, as at 96 DPI, centred on the screen: a frame round a client area of 530 x 164
pixels filled with the window's face colour, under a title bar of another colour.

  run-shows-window.py run.png

Reads the picture through ImageMagick's convert, as a plain PPM.
"""
import collections
import subprocess
import sys

CLIENT_WIDTH, CLIENT_HEIGHT = 530, 164
# What a frame and a title bar can add round the client area.
MAX_FRAME_WIDTH, MAX_FRAME_HEIGHT = 40, 60


def load(path):
    data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    assert fields[0] == b"P6", "not a PPM"
    width, height = int(fields[1]), int(fields[2])
    pixels = data[pos + 1:]
    return width, height, [tuple(pixels[i:i + 3]) for i in range(0, width * height * 3, 3)]


def main():
    width, height, pixels = load(sys.argv[1])
    at = lambda x, y: pixels[y * width + x]  # noqa: E731
    background = at(0, 0)
    xs = [i % width for i, p in enumerate(pixels) if p != background]
    ys = [i // width for i, p in enumerate(pixels) if p != background]
    failures = []
    if not xs:
        sys.exit("the screenshot shows nothing but the empty screen")
    left, right, top, bottom = min(xs), max(xs) + 1, min(ys), max(ys) + 1
    w, h = right - left, bottom - top
    print(f"window drawn at {left},{top}, {w} x {h}")
    if not (CLIENT_WIDTH <= w <= CLIENT_WIDTH + MAX_FRAME_WIDTH and CLIENT_HEIGHT <= h <= CLIENT_HEIGHT + MAX_FRAME_HEIGHT):
        failures.append(f"{w} x {h} is not the size of the window round a client area of {CLIENT_WIDTH} x {CLIENT_HEIGHT}")
    if abs((left + right) - width) > 2 or abs((top + bottom) - height) > 2:
        failures.append("the window is not centred on the screen")
    # The client area is the bottom CLIENT_HEIGHT rows inside the frame: mostly the face colour.
    frame = (w - CLIENT_WIDTH) // 2
    client = [at(x, y) for y in range(bottom - frame - CLIENT_HEIGHT, bottom - frame)
              for x in range(left + frame, right - frame)]
    face, count = collections.Counter(client).most_common(1)[0]
    if count < len(client) // 2:
        failures.append(f"the client area has no face colour: its commonest colour {face} covers {count} of {len(client)}")
    # The title bar: the rows above the client area, mostly of a colour that is neither the face
    # nor the empty screen.
    bar = [at(x, y) for y in range(top + frame, bottom - frame - CLIENT_HEIGHT) for x in range(left + frame, right - frame)]
    caption = sum(1 for p in bar if p not in (face, background))
    if not bar or caption < len(bar) // 2:
        failures.append(f"no title bar above the client area ({caption} of {len(bar)} pixels coloured)")
    for f in failures:
        print("FAILED:", f)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
