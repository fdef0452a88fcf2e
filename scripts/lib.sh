# Shared by the scripts: install what is missing from Debian's packages, once, quietly.
# Usage: . scripts/lib.sh; need_packages pkg...
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export DEBIAN_FRONTEND=noninteractive

need_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    if [ -z "${ORV_APT_UPDATED:-}" ]; then
        $sudo apt-get update -qq
        export ORV_APT_UPDATED=1
    fi
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# The tools every build needs.
need_build_tools() {
    need_packages cmake ninja-build g++ libgtest-dev googletest
}

jobs() { nproc 2>/dev/null || echo 2; }

# Starts Xvfb on a display number that is free (the server picks it and reports it once it accepts
# clients), so that runs side by side never share a display. Exports DISPLAY, sets XVFB_PID.
# Usage: start_xvfb WIDTHxHEIGHT LOGFILE
start_xvfb() {
    local size=$1 log=$2 number
    number=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$number" >"$log" 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 150); do
        [ -s "$number" ] && break
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    if [ ! -s "$number" ]; then
        rm -f "$number"
        echo "Xvfb did not start: $(cat "$log")" >&2
        return 1
    fi
    export DISPLAY=:$(tr -dc 0-9 <"$number")
    rm -f "$number"
}
