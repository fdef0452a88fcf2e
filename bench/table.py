#!/usr/bin/python3
"""Prints the benchmarks' one table: the rows the desktop benchmark wrote, the handler's time per
keystroke from Google Benchmark's JSON, and the programs' sizes beside their floors'.

  table.py --rows ROWS.tsv --handler HANDLER.json
           --exe CALC.exe EMPTY.exe ECHO.exe CONTROLS.exe --linux CALC EMPTY ECHO CONTROLS
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

HEADER = ("program", "figure", "calculator", "floor", "ratio", "target")


def handler_rows(path):
    with open(path) as f:
        runs = {b["name"]: b for b in json.load(f)["benchmarks"]}
    calc, echo = runs["CalculatorKeystroke"], runs["EchoFloorKeystroke"]
    ns = lambda b: b["cpu_time"] * {"ns": 1, "us": 1e3, "ms": 1e6}[b["time_unit"]]
    yield ("in process", "handler time per keystroke (CPU)", f"{ns(calc):.0f} ns", f"{ns(echo):.0f} ns echo",
           f"{ns(calc) / ns(echo):.2f}", "< 2000 ns")


def stripped_size(path, strip):
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "stripped")
        subprocess.run([strip, "-o", out, path], check=True)
        return os.path.getsize(out)


def imports_of(exe):
    import pefile  # python3-pefile
    pe = pefile.PE(exe, fast_load=True)
    pe.parse_data_directories(directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_IMPORT"]])
    return sorted(e.dll.decode().upper() for e in getattr(pe, "DIRECTORY_ENTRY_IMPORT", []))


def size_rows(exe, linux):
    kib = lambda n: f"{n / 1024:.1f} KiB"
    if exe:
        calc, empty, echo, controls = (os.path.getsize(p) for p in exe)
        yield ("Win32", "OrvantheCalc.exe as built (static, stripped)", kib(calc),
               f"{kib(empty)} empty / {kib(echo)} echo / {kib(controls)} controls", f"{calc / controls:.2f}", "≤ 300 KiB")
        yield ("Win32", "DLLs the .exe imports", ", ".join(imports_of(exe[0])), ", ".join(imports_of(exe[2])) + " echo",
               "", "system DLLs only")
    if linux:
        calc, empty, echo, controls = (stripped_size(p, "strip") for p in linux)
        yield ("Qt 6", "orvanthe-calc stripped", kib(calc), f"{kib(empty)} empty / {kib(echo)} echo / {kib(controls)} controls",
               f"{calc / controls:.2f}", "")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--rows", action="append", default=[])
    ap.add_argument("--handler")
    ap.add_argument("--exe", nargs=4)
    ap.add_argument("--linux", nargs=4)
    a = ap.parse_args()
    rows = []
    for path in a.rows:
        with open(path) as f:
            rows += [tuple(line.rstrip("\n").split("\t")) for line in f if line.strip()]
    if a.handler:
        rows += list(handler_rows(a.handler))
    rows += list(size_rows(a.exe, a.linux))
    widths = [max(len(r[i]) for r in rows + [HEADER]) for i in range(len(HEADER))]
    line = lambda r: "  ".join(c.ljust(w) for c, w in zip(r, widths)).rstrip()
    print(line(HEADER))
    print("  ".join("-" * w for w in widths))
    for r in rows:
        print(line(r))


if __name__ == "__main__":
    sys.exit(main())
