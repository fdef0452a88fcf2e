# Shared by the scripts: install what is missing from Debian's packages, once, quietly.
# Usage: . scripts/lib.sh; need_packages pkg...; the helpers below
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export DEBIAN_FRONTEND=noninteractive

# apt-get as root, waiting for another install to end rather than failing on its lock: ours by
# one lock file of their own, anyone else's through dpkg's own lock.
apt_get() {
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo flock /var/lock/orv-apt.lock apt-get -o DPkg::Lock::Timeout=900 "$@"
}

need_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    if [ -z "${ORV_APT_UPDATED:-}" ]; then
        apt_get update -qq
        export ORV_APT_UPDATED=1
    fi
    apt_get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# The tools every build needs, and what the fuzz targets need besides.
need_build_tools() {
    need_packages cmake ninja-build g++ libgtest-dev googletest
}
need_fuzz_tools() {
    need_packages clang libclang-rt-dev
}

# What a script started, stopped when it exits however it ends (or earlier by stop_started):
# processes by their id, the Wine servers of prefixes, and scratch files.
#   started PID...   started_wine PREFIX...   scratch PATH...
# A prefix may be a pattern, relative to where the script runs, of prefixes that are made later.
ORV_STARTED=() ORV_WINE_PREFIXES=() ORV_SCRATCH=()
ORV_XVFB_LOCK=${TMPDIR:-/tmp}/orv-xvfb.lock
started() { ORV_STARTED+=("$@"); }
started_wine() { ORV_WINE_PREFIXES+=("$@"); }
scratch() { ORV_SCRATCH+=("$@"); }
stop_started() {
    local item
    local prefix
    for item in "${ORV_WINE_PREFIXES[@]}"; do
        for prefix in $item; do
            [ -d "$prefix" ] && WINEPREFIX=$(cd "$prefix" && pwd) wineserver -k 2>/dev/null || true
        done
    done
    # A display's number is free again only once its server has exited; and no virtual display
    # starts meanwhile (see start_xvfb).
    exec 7>"$ORV_XVFB_LOCK"
    flock 7
    for item in "${ORV_STARTED[@]}"; do
        kill "$item" 2>/dev/null || true
        wait "$item" 2>/dev/null || true
    done
    exec 7>&-
    [ ${#ORV_SCRATCH[@]} -eq 0 ] || rm -rf "${ORV_SCRATCH[@]}"
    ORV_STARTED=() ORV_WINE_PREFIXES=() ORV_SCRATCH=()
}
trap stop_started EXIT

# What each backend needs from Debian, said once: to build the program and run it on a display of
# its own ("run"), and what its tests ("test") and its benchmarks ("bench") need besides.
# Usage: need_qt|need_win32|need_web [run|test|bench]
need_qt() {
    need_packages qt6-base-dev libxcb1-dev fonts-arphic-uming xvfb x11-utils xauth xdotool imagemagick
    case "${1:-run}" in
        test) need_packages desktop-file-utils dpkg-dev file python3 libx11-6 dbus-daemon dbus-bin at-spi2-core xclip \
            gir1.2-atspi-2.0 python3-gi lintian appstream gzip qt6ct ;;
        bench) need_packages libxcb-damage0-dev libxcb-xtest0-dev libbenchmark-dev ;;
    esac
}
need_win32() {
    need_packages g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine wine64 fonts-wine fonts-liberation \
        fonts-arphic-uming xvfb xauth x11-utils imagemagick python3
    case "${1:-run}" in
        test) need_packages python3-pefile ;;
        bench) need_packages python3-pefile binutils ;;
    esac
}
need_web() {
    need_packages emscripten nodejs python3 chromium fonts-arphic-uming
    case "${1:-run}" in
        test) need_packages firefox-esr ;;
    esac
}

# How many processors the machine has (2 where it cannot tell).
cpu_count() { nproc 2>/dev/null || echo 2; }

# Configures a preset (once: the build re-runs CMake itself when a CMake file changes, so only a
# changed CMakePresets.json calls for it again) and builds it, or only the targets named, with the
# machine's cores. Quiet: the output goes to build/PRESET-build.log, and on failure its errors show.
# Usage: build_preset PRESET [TARGET...]
build_preset() {
    local preset=$1 log="$ROOT/build/$1-build.log"
    shift
    mkdir -p "$ROOT/build"
    echo "Building the $preset preset${1:+ (${*})} (log: build/$preset-build.log)"
    local cache="$ROOT/build/$preset/CMakeCache.txt"
    : >"$log"
    # Configured again when the presets changed, or packages were installed since: what configure
    # finds (the benchmark's X libraries, say) may have come with them.
    if [ ! -e "$ROOT/build/$preset/build.ninja" ] || [ "$ROOT/CMakePresets.json" -nt "$cache" ] ||
        [ /var/lib/dpkg/status -nt "$cache" ]; then
        (cd "$ROOT" && cmake --preset "$preset") >>"$log" 2>&1 || { tail -20 "$log"; return 1; }
    fi
    (cd "$ROOT" && cmake --build --preset "$preset" -j "$(cpu_count)" ${1:+--target "$@"}) >>"$log" 2>&1 ||
        { grep -E "error|FAILED" "$log" | head -20; return 1; }
}

# The fuzz targets: one NAME_fuzz.cpp each in fuzz/, with its seed corpus in fuzz/corpus/NAME.
fuzz_targets() {
    local source
    for source in "$ROOT"/fuzz/*_fuzz.cpp; do
        source=${source##*/}
        echo "${source%_fuzz.cpp}"
    done
}

# Installs the browser tests' packages exactly as locked, unless that very lock is installed.
npm_packages() {
    local dir="$ROOT/tests/web"
    # Debian's npm, unless the installed Node.js brings its own (and then conflicts with it).
    command -v npm >/dev/null || need_packages npm
    if ! cmp -s "$dir/package-lock.json" "$dir/node_modules/.orv-installed-lock.json"; then
        (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error) &&
            cp "$dir/package-lock.json" "$dir/node_modules/.orv-installed-lock.json"
    fi
}

# True when this machine's kernel runs 32-bit x86 programs (some kernels are built without it, and
# then no 32-bit loader, Wine's included, starts). Tries the smallest such program: exit(0).
runs_32bit_x86() {
    local probe status
    probe=$(mktemp)
    /usr/bin/python3 - "$probe" <<'PY'
import struct, sys
base, code = 0x08048000, bytes.fromhex("b801000000" "31db" "cd80")  # mov eax, 1; xor ebx, ebx; int 0x80
size = 52 + 32 + len(code)
elf = struct.pack("<4sBBBB8xHHIIIIIHHHHHH", b"\x7fELF", 1, 1, 1, 0, 2, 3, 1, base + 84, 52, 0, 0, 52, 32, 1, 0, 0, 0)
elf += struct.pack("<IIIIIIII", 1, 0, base, base, size, size, 5, 0x1000)
open(sys.argv[1], "wb").write(elf + code)
PY
    chmod +x "$probe"
    "$probe" 2>/dev/null && status=0 || status=1
    rm -f "$probe"
    return "$status"
}

# Starts Xvfb on a display number that is free (the server picks it and reports it once it accepts
# clients), so that runs side by side never share a display. Exports DISPLAY, sets XVFB_PID; the
# server is stopped when the script exits.
# Usage: start_xvfb WIDTHxHEIGHT LOGFILE
start_xvfb() {
    local size=$1 log=$2 fifo number=""
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    # The virtual displays of all scripts on the machine start, and end, one at a time: a server
    # that ends removes its display's socket and lock files by their names, so a server that took
    # the same number while the first was ending would lose them, and no client could reach it.
    exec 7>"$ORV_XVFB_LOCK"
    flock 7
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fifo" 7>&- >"$log" 2>&1 &
    XVFB_PID=$!
    started "$XVFB_PID"
    # The server writes its number once it accepts clients; it ends the pipe if it fails first.
    read -r -t 60 number <"$fifo" || true
    exec 7>&-
    rm -f "$fifo"
    if [ -z "$number" ]; then
        echo "Xvfb did not start: $(cat "$log")" >&2
        return 1
    fi
    export DISPLAY=:$number
}

# Adds this Debian release's backports to apt's sources, from the machine's own configured source
# for the release (deb822 or one-line lists), once.
need_backports() {
    local list=/etc/apt/sources.list.d/orv-backports.sources
    [ -e "$list" ] && return 0
    /usr/bin/python3 - "$list" <<'PY'
import glob, re, sys
codename = re.search(r'^VERSION_CODENAME=(\S+)', open('/etc/os-release').read(), re.M).group(1)
stanzas = []
for path in sorted(glob.glob('/etc/apt/sources.list.d/*.sources')):
    for block in open(path).read().split('\n\n'):
        fields = dict(re.findall(r'^([A-Za-z-]+):\s*(.*)$', block, re.M))
        stanzas.append(fields)
for path in ['/etc/apt/sources.list'] + sorted(glob.glob('/etc/apt/sources.list.d/*.list')):
    try:
        lines = open(path).read().splitlines()
    except OSError:
        continue
    for line in lines:
        m = re.match(r'^deb\s+(\[[^]]*\]\s+)?(\S+)\s+(\S+)\s+(.*)$', line.strip())
        if m:
            options = dict(re.findall(r'([A-Za-z-]+)=(\S+)', m.group(1) or ''))
            stanzas.append({'Types': 'deb', 'URIs': m.group(2), 'Suites': m.group(3), 'Components': m.group(4),
                            'Signed-By': options.get('signed-by', '')})
for s in stanzas:
    if 'deb' in s.get('Types', '').split() and codename in s.get('Suites', '').split() and s.get('Enabled', 'yes') != 'no':
        out = ['Types: deb', 'URIs: ' + s['URIs'], 'Suites: %s-backports' % codename,
               'Components: ' + s.get('Components', 'main')]
        if s.get('Signed-By'):
            out.append('Signed-By: ' + s['Signed-By'])
        open(sys.argv[1], 'w').write('\n'.join(out) + '\n')
        break
else:
    sys.exit('no configured source for %s to take its backports from' % codename)
PY
    unset ORV_APT_UPDATED
}

# qemu's user-mode emulator of 32-bit x86, version 8 or later: older ones start each of Wine's
# 32-bit processes only after a minute of slow address-space reservation. From the release's own
# packages where they are new enough, else from its backports.
need_i386_emulator() {
    local version
    version=$(dpkg-query -W -f='${Version}' qemu-user-static 2>/dev/null || true)
    [ -n "$version" ] && dpkg --compare-versions "$version" ge 1:8 && return 0
    [ -n "${ORV_APT_UPDATED:-}" ] || apt_get update -qq
    version=$(apt-cache policy qemu-user-static | sed -n 's/^ *Candidate: //p')
    if [ -n "$version" ] && [ "$version" != "(none)" ] && dpkg --compare-versions "$version" ge 1:8; then
        need_packages qemu-user-static
        return 0
    fi
    need_backports
    apt_get update -qq
    export ORV_APT_UPDATED=1
    echo "Installing: qemu-user-static from backports"
    apt_get install -y -qq --no-install-recommends \
        -t "$(sed -n 's/^VERSION_CODENAME=//p' /etc/os-release)-backports" qemu-user-static >/dev/null
}

# Hands 32-bit x86 programs to qemu in this mount namespace's own binfmt_misc (see test-win32.sh).
# The interpreter is opened now (F), the program's own name kept as its argv[0] (P), which Wine
# needs, and the program opened for qemu (O).
register_i386_emulator() {
    local misc=/proc/sys/fs/binfmt_misc
    mount -t binfmt_misc binfmt_misc "$misc"
    printf '%s' ':orv-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:/usr/bin/qemu-i386-static:POF' \
        >"$misc/register"
}
