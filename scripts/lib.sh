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
