# A 32-bit Wine for a machine whose kernel cannot start 32-bit programs: Debian's i386 Wine, of the
# version of the machine's own wine64, unpacked under build/ and started through a user-mode
# emulator. Nothing is installed on the machine: the packages come from Debian's archive as the
# machine's apt sources name it, through apt with state of its own, and what they unpack to is kept
# until the machine's Wine changes.
#
# Sourced after common.sh. use_wine32 readies the root if need be, then points Wine at it. What
# apt fetched stays in build/wine32-apt until the root is whole, so that a run cut short goes on
# where it stopped; apt checks each package that it kept against the archive's lists.

WINE32_ROOT=$ROOT/build/wine32-root
WINE32_APT=$ROOT/build/wine32-apt
WINE32_STAMP=$WINE32_ROOT/.versions
DEBIAN_KEYRING=/usr/share/keyrings/debian-archive-keyring.gpg
# The loader of the machine's own wine32:i386, where it is installed.
MACHINE_WINE32=/usr/lib/wine/wine
CODENAME=$( (. /etc/os-release && echo "${VERSION_CODENAME:-}") 2>/dev/null || true)

# Prints the URI of the first of the machine's sources whose lists, as apt has read them, are
# Debian's own for a suite and main; nothing where there is none. Other origins may name the same
# suite and component, so apt is asked for the origin that the archive's signed Release file gives.
debian_uri() {
    local uris
    uris=$(apt-get indextargets --format '$(REPO_URI)' "Origin: Debian" "Codename: $1" \
        "Component: main" "Identifier: Packages") ||
        die "apt could not list the archives of the machine's sources"
    uris=${uris%%$'\n'*}
    echo "${uris%/}"
}

# Prints the URI of Debian's own archive of this release.
debian_archive() {
    local uri
    uri=$(debian_uri "$CODENAME")
    [[ $uri ]] || die "found no archive of Origin: Debian, Codename: $CODENAME, and Component:" \
        "main in apt's lists; run apt-get update if the machine's sources name Debian's own"
    echo "$uri"
}

# Prints the sources of the 32-bit Wine: the release with its updates and backports, and its
# security updates, which Debian keeps in an archive apart, where the machine's sources name it.
# A mirror may lack the updates; the backports must be there.
wine32_sources() {
    local uri=$1 options=$2 security suite
    security=$(debian_uri "$CODENAME-security")
    for suite in "$CODENAME" "$CODENAME-updates" "$CODENAME-backports"; do
        echo "deb [$options] $uri $suite main"
    done
    [[ ! $security ]] || echo "deb [$options] $security $CODENAME-security main"
}

# apt with state of its own under build/, as the calling user. The native architecture is i386, so
# that what Wine's packages need resolves to i386 packages, and nothing is fetched that the root
# would not hold.
wine32_apt() {
    local program=$1
    shift
    APT_CONFIG=$WINE32_APT/apt.conf "$program" -q -o Dpkg::Use-Pty=0 "$@"
}

# wine32_shown TITLE COMMAND...: runs apt as wine32_apt does, with what it says in the log, and
# shows after the title how far it has got.
wine32_shown() {
    local title=$1
    shift
    printf '== %s:' "$title" >&2
    wine32_apt "$@" -o APT::Status-Fd=3 3>&1 >>"$WINE32_APT/log" 2>&1 | show_progress
}

# Reads apt's status lines, and lines "done::PERCENT" of its own, and shows each tenth reached.
show_progress() {
    local kind percent tenth next=10 shown=
    while IFS=: read -r kind _ percent _; do
        [[ $kind == dlstatus || $kind == done ]] || continue
        percent=${percent%%.*}
        ((percent >= next)) || continue
        tenth=$((percent > 100 ? 100 : percent / 10 * 10))
        next=$((tenth + 10))
        printf ' %s%%' $tenth >&2
        shown=Y
    done
    [[ $shown ]] || printf ' nothing fetched' >&2
    echo >&2
}

# Prints the reason that apt's log gives for the first file that it could not fetch. apt-get update
# succeeds all the same, and goes on with the lists of an earlier run where there are some.
wine32_unreached() { apt_unreached <"$WINE32_APT/log" 2>/dev/null; }

# Succeeds where apt-get update, whose output the log holds, read no suite's lists, new or kept.
wine32_reached_none() { ! grep -qE '^(Hit|Get):' "$WINE32_APT/log"; }

# Fails, with apt's reason, where some of the archive could not be reached.
wine32_check_reached() {
    local cause
    cause=$(wine32_unreached)
    [[ ! $cause ]] || die "apt could not reach the archive: $cause. See $WINE32_APT/log"
}

# Writes apt's state, and reads the archive's lists. Packages and lists that an earlier run fetched
# are kept.
wine32_apt_setup() {
    local uri options
    uri=$(debian_archive)
    [[ -r $DEBIAN_KEYRING ]] || die "missing $DEBIAN_KEYRING (from debian-archive-keyring)"
    options="arch=i386,amd64 signed-by=$DEBIAN_KEYRING"

    mkdir -p "$WINE32_APT"/{lists/partial,archives/partial,parts,preferences}
    : >"$WINE32_APT/status"
    : >"$WINE32_APT/log"
    wine32_sources "$uri" "$options" >"$WINE32_APT/sources.list"
    # Of the archive's lists, only those of packages are read: translations would add a third.
    cat >"$WINE32_APT/apt.conf" <<EOF
Acquire::Languages "none";
APT::Architecture "i386";
APT::Architectures { "i386"; "amd64"; };
APT::Sandbox::User "$(id -un)";
Debug::NoLocking "true";
Dir::State "$WINE32_APT";
Dir::State::Lists "$WINE32_APT/lists";
Dir::State::status "$WINE32_APT/status";
Dir::Cache "$WINE32_APT";
Dir::Cache::Archives "$WINE32_APT/archives";
Dir::Cache::pkgcache "";
Dir::Cache::srcpkgcache "";
Dir::Etc::SourceList "$WINE32_APT/sources.list";
Dir::Etc::SourceParts "$WINE32_APT/parts";
Dir::Etc::Preferences "$WINE32_APT/preferences.conf";
Dir::Etc::PreferencesParts "$WINE32_APT/preferences";
EOF
    say "Fetching the 32-bit Wine from $uri into $WINE32_APT"
    # A suite that the archive lacks fails the update, and only the lists that apt kept matter.
    wine32_shown "Reading the archive's lists" apt-get update || true
    # Where it reached no suite, apt would go after each package that an earlier run's lists name.
    ! wine32_reached_none || wine32_check_reached
    if [[ ! $(wine32_apt apt-get indextargets "Release: $CODENAME") ]]; then
        wine32_check_reached
        die "apt could not read the archive's lists; see $WINE32_APT/log"
    fi
    if [[ ! $(wine32_apt apt-get indextargets "Release: $CODENAME-backports") ]]; then
        wine32_check_reached
        die "$uri carries no $CODENAME-backports, where the emulator comes from;" \
            "see $WINE32_APT/log"
    fi
}

# Prints the files of apt's lines "'URI' FILE SIZE HASH", which --print-uris gives.
uri_files() { sed -nE "s/^'[^']*' ([^ ]+) .*/\1/p"; }

# Prints the lines of a check of sha256sum, "SHA256  FILE", for files as apt names the packages that
# it keeps, with the sums that the archive's lists give.
wine32_sums() {
    local file name version arch wanted=()
    for file; do
        IFS=_ read -r name version arch <<<"${file%.deb}"
        wanted+=("$name:$arch=${version//%3a/:}")
    done
    wine32_apt apt-cache show "${wanted[@]}" 2>>"$WINE32_APT/log" | awk '
        /^Package:/ { name = $2 }
        /^Version:/ { version = $2; gsub(":", "%3a", version) }
        /^Architecture:/ { arch = $2 }
        /^SHA256:/ { print $2 "  " name "_" version "_" arch ".deb" }' | sort -u
}

# Fetches Wine's 32-bit side of the machine's version, which the machine's server must serve, and
# the emulator, which comes from backports: that of the release itself is older, and spins in
# Wine's start-up. Prints the files to unpack. Of what an earlier run fetched, the packages among
# them are kept where their bytes are those that the lists give; the rest go.
wine32_fetch() {
    local version=$1 archives=$WINE32_APT/archives none=$WINE32_APT/none
    local files emulator kept sums damaged
    if ! wine32_apt apt-cache show "wine32:i386=$version" >/dev/null 2>&1; then
        wine32_check_reached
        die "the archive has no wine32:i386 $version, the version of the machine's wine64;" \
            "see $WINE32_APT/log"
    fi
    # Where it has kept nothing, apt names every file that it would fetch.
    mkdir -p "$none/partial"
    files=$(wine32_apt apt-get install --print-uris -y -o "Dir::Cache::Archives=$none" \
        "wine32:i386=$version" 2>>"$WINE32_APT/log" | uri_files)
    emulator=$(cd "$none" && wine32_apt apt-get download --print-uris \
        "qemu-user:amd64/$CODENAME-backports" 2>>"$WINE32_APT/log" | uri_files)
    [[ $files && $emulator ]] || die "apt found nothing to fetch; see $WINE32_APT/log"
    files+=$'\n'$emulator
    sums=$(wine32_sums $files)
    [[ $(wc -l <<<"$sums") == $(wc -l <<<"$files") ]] ||
        die "the archive's lists give no sum for some of the packages; see $WINE32_APT/log"
    for kept in "$archives"/*.deb; do
        [[ ! -e $kept ]] || grep -qxF "${kept##*/}" <<<"$files" || rm -f "$kept"
    done
    damaged=$(cd "$archives" && sha256sum --check --ignore-missing --quiet <<<"$sums" 2>&1 || true)
    (cd "$archives" && sed -n 's/: FAILED.*//p' <<<"$damaged" | xargs -r rm -f)

    wine32_shown "Fetching $(($(wc -l <<<"$files") - 1)) packages" \
        apt-get install --download-only -y "wine32:i386=$version" || {
        wine32_check_reached
        die "apt could not fetch wine32:i386; see $WINE32_APT/log"
    }
    (cd "$archives" && wine32_shown "Fetching the emulator" apt-get download \
        "qemu-user:amd64/$CODENAME-backports") || {
        wine32_check_reached
        die "apt could not fetch qemu-user; see $WINE32_APT/log"
    }
    (cd "$archives" && sha256sum --check --quiet <<<"$sums" >>"$WINE32_APT/log" 2>&1) ||
        die "the packages fetched are not those of the archive's lists; see $WINE32_APT/log"
    printf "$archives/%s\n" $files
}

# Wine's 32-bit side loads zlib1.dll, which Debian ships apart, built with MinGW. It serves once
# marked at offset 64 as one of Wine's own.
wine32_add_zlib() {
    local root=$1 zlib=$1/usr/i686-w64-mingw32/lib/zlib1.dll
    local target=$root/usr/lib/i386-linux-gnu/wine/i386-windows/zlib1.dll
    [[ -f $zlib ]] || die "libz-mingw-w64 has no 32-bit zlib1.dll"
    cp "$zlib" "$target"
    { printf 'Wine builtin DLL'; head -c 16 /dev/zero; } |
        dd of="$target" bs=1 seek=64 conv=notrunc status=none
}

# The loader runs under the emulator, which finds the libraries of the root before the machine's.
# Wine would start itself again through its preloader, whose place the emulator takes here.
wine32_add_loader() {
    local root=$1 wine=$1/usr/lib/wine
    mv "$wine/wine" "$wine/wine.elf"
    cat >"$wine/wine" <<'EOF'
#!/bin/sh
root=$(cd "$(dirname "$(readlink -f "$0")")/../../.." && pwd)
exec "$root/usr/bin/qemu-i386" -E WINELOADERNOEXEC=1 -L "$root" \
    -E "LD_LIBRARY_PATH=$root/usr/lib/i386-linux-gnu:$root/lib/i386-linux-gnu" \
    "$root/usr/lib/wine/wine.elf" "$@"
EOF
    cat >"$wine/wine-preloader" <<'EOF'
#!/bin/sh
shift
exec "$(dirname "$0")/wine" "$@"
EOF
    chmod +x "$wine/wine" "$wine/wine-preloader"
    # The machine's 64-bit server serves 32-bit programs as well.
    ln -sf /usr/lib/wine/wineserver64 "$wine/wineserver"
    mkdir -p "$root/bin"
    ln -sf ../usr/lib/wine/wine "$root/bin/wine"
}

# Unpacks the packages named on the standard input into a root of its own, which takes the old
# one's place once it is whole, stamped with the version of each package that it holds.
wine32_unpack() (
    local root=$WINE32_ROOT.new packages package done=0
    mapfile -t packages
    for package in "${packages[@]}"; do
        [[ -f $package ]] || die "apt left no $(basename "$package"); see $WINE32_APT/log"
    done
    rm -rf "$root"
    mkdir -p "$root"
    printf '== Unpacking %s packages:' ${#packages[@]} >&2
    for package in "${packages[@]}"; do
        dpkg-deb -x "$package" "$root" || die "could not unpack $(basename "$package")"
        dpkg-deb --showformat '${Package} ${Version}\n' -W "$package" >>"$root/.versions"
        echo "done::$((++done * 100 / ${#packages[@]}))"
    done | show_progress
    [[ -x $root/usr/bin/qemu-i386 ]] || die "qemu-user has no qemu-i386"
    [[ -x $root/usr/lib/wine/wine ]] || die "wine32 has no loader"
    wine32_add_zlib "$root"
    wine32_add_loader "$root"
    rm -rf "$WINE32_ROOT"
    mv "$root" "$WINE32_ROOT"
    rm -f "${packages[@]}"
)

# Succeeds where the machine has a 32-bit Wine of its own, which its kernel cannot start.
machine_wine32_unstartable() {
    [[ -x $MACHINE_WINE32 ]] && ! "$MACHINE_WINE32" --version >/dev/null 2>&1
}

# Succeeds where the root holds the given version of Wine's 32-bit side.
wine32_holds() {
    [[ -x $WINE32_ROOT/bin/wine && -f $WINE32_STAMP ]] &&
        grep -qxF "wine32 $1" "$WINE32_STAMP"
}

# Readies the root for the machine's Wine if need be, and points Wine at it.
use_wine32() {
    local version packages
    [[ $(dpkg --print-architecture 2>/dev/null) == amd64 ]] ||
        die "the 32-bit Wine needs Debian on amd64"
    [[ -x /usr/lib/wine/wineserver64 ]] || die "missing /usr/lib/wine/wineserver64 (from wine64)"
    [[ $CODENAME ]] || die "/etc/os-release names no codename"
    version=$(dpkg-query -W -f '${Version}' wine64)
    if ! wine32_holds "$version"; then
        wine32_apt_setup
        packages=$(wine32_fetch "$version") || exit
        wine32_unpack <<<"$packages"
    fi
    export WINEARCH=win32 WINELOADER=$WINE32_ROOT/usr/lib/wine/wine
    export WINESERVER=/usr/lib/wine/wineserver64 PATH=$WINE32_ROOT/bin:$PATH
}
