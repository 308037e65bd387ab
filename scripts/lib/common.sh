# Shared by the scripts, which all work from the top of the project.
set -euo pipefail

CALLER_DIR=$PWD
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$ROOT"

NATIVE_PACKAGES=(g++ cmake ninja-build libgtest-dev)
WIN64_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix googletest)
WIN32_PACKAGES=(cmake ninja-build g++-mingw-w64-i686-posix googletest)
WINE_PACKAGES=(wine wine64 xvfb xauth fonts-liberation fonts-wine)

say() { echo "== $*" >&2; }

die() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# Installs those of the named Debian packages that are missing.
need_packages() {
    local package missing=() sudo=()
    command -v dpkg-query >/dev/null || return 0 # Not Debian: the tools must be there already.
    for package in $(printf '%s\n' "$@" | sort -u); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

configure() { cmake --preset "$1" --log-level=WARNING >/dev/null; }

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    say "Building $preset"
    configure "$preset"
    cmake --build --preset "$preset" ${1:+--target} "$@"
}
