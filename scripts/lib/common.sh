# Shared by the scripts, which all work from the top of the project.
set -euo pipefail

CALLER_DIR=$PWD
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$ROOT"

# A relative prefix is taken from where the command started, once: the scripts that this one runs
# start from the top of the project.
if [[ ${ARTICLE_WINE_PREFIX:-} && $ARTICLE_WINE_PREFIX != /* ]]; then
    export ARTICLE_WINE_PREFIX=$CALLER_DIR/$ARTICLE_WINE_PREFIX
fi

NATIVE_PACKAGES=(g++ cmake ninja-build libgtest-dev)
WIN64_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix googletest)
WIN32_PACKAGES=(cmake ninja-build g++-mingw-w64-i686-posix googletest)
WINE_PACKAGES=(wine wine64 xvfb xauth fonts-liberation fonts-wine)
FORMAT_PACKAGES=(clang-format)
LINT_PACKAGES=(clang-tidy "${NATIVE_PACKAGES[@]}" "${WIN64_PACKAGES[@]}")
# scripts/check-package builds hosts for both DLLs, and runs them under Wine.
PACKAGE_PACKAGES=("${WIN64_PACKAGES[@]}" "${WIN32_PACKAGES[@]}" "${WINE_PACKAGES[@]}")

# Prints what the named steps of scripts/test need, one package to a line. The Windows tests read
# their printed pages back.
test_packages() {
    local step
    for step; do
        case $step in
        scripts) ;;
        native) printf '%s\n' "${NATIVE_PACKAGES[@]}" ;;
        win64 | win32)
            local -n mingw=${step^^}_PACKAGES
            printf '%s\n' "${mingw[@]}" "${WINE_PACKAGES[@]}" ghostscript poppler-utils
            ;;
        *) die "unknown step: $step" ;;
        esac
    done
}

say() { echo "== $*" >&2; }

die() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# Passes apt's output on to the standard error, and prints the reason that it gives for the first
# file that it could not fetch, if any: apt-get update only warns where the archive is unreachable.
apt_unreached() {
    local line reason=
    while IFS= read -r line || [[ $line ]]; do
        printf '%s\n' "$line" >&2
        [[ $reason || ! $line =~ ^[WE]:\ Failed\ to\ fetch\ [^\ ]+\ +(.*) ]] ||
            reason=${BASH_REMATCH[1]}
    done
    printf '%s' "$reason"
}

# Installs those of the named Debian packages that are missing, showing apt's steps. Where that
# fails, says that the archive could not be reached, with apt's reason, where it could not; or else,
# as for a user whom sudo refuses, what to ask an administrator for.
need_packages() {
    local package missing=() sudo=() unreached=
    command -v dpkg-query >/dev/null || return 0 # Not Debian: the tools must be there already.
    for package in $(printf '%s\n' "$@" | sort -u); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    if ((EUID == 0)) || command -v sudo >/dev/null; then
        # What an earlier update fetched may serve all the same.
        unreached=$("${sudo[@]}" apt-get update -q 2>&1 | apt_unreached) &&
            "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
                apt-get install -y -q --no-install-recommends "${missing[@]}" >&2 && return 0
        [[ ! $unreached ]] ||
            die "could not install ${missing[*]}: apt could not reach the archive: $unreached"
    fi
    die "could not install ${missing[*]}. Ask an administrator to install them" \
        "(apt-get install --no-install-recommends ${missing[*]}); once they are there," \
        "everything runs without sudo."
}

# Prints the Wine prefix of a bitness, 64 or 32: build/wine, or what ARTICLE_WINE_PREFIX names, with
# 32 added for 32 bits, so that the two bitnesses never share one.
wine_prefix() {
    local prefix=${ARTICLE_WINE_PREFIX:-$ROOT/build/wine}
    [[ $prefix == /* ]] || prefix=$CALLER_DIR/$prefix
    prefix=$(realpath -m -- "$prefix")
    (($1 == 64)) || prefix+=$1
    echo "$prefix"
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
