# A 32-bit Wine for a machine whose kernel cannot start 32-bit programs: Debian's i386 Wine, of the
# version of the machine's own wine64, unpacked under build/ and started through a user-mode
# emulator. Nothing is installed on the machine: the packages come from Debian's archive as the
# machine's apt sources name it, through apt with state of its own, and what they unpack to is kept
# until the machine's Wine changes.
#
# Sourced after common.sh. use_wine32 readies the root if need be, then points Wine at it.

WINE32_ROOT=$ROOT/build/wine32-root
WINE32_APT=$ROOT/build/wine32-apt
WINE32_STAMP=$WINE32_ROOT/.versions
DEBIAN_KEYRING=/usr/share/keyrings/debian-archive-keyring.gpg
CODENAME=$( (. /etc/os-release && echo "${VERSION_CODENAME:-}") 2>/dev/null || true)

# Prints the URI of Debian's own archive of this release, as apt knows it from the machine's sources
# and the lists it has read. Other origins may name the same codename and component, so apt is asked
# for the origin that the archive's signed Release file gives.
debian_archive() {
    local sought=("Origin: Debian" "Codename: $CODENAME" "Component: main") uris
    uris=$(apt-get indextargets --format '$(REPO_URI)' "${sought[@]}" "Identifier: Packages") ||
        die "apt could not list the archives of the machine's sources"
    [[ $uris ]] || die "found no archive of $(printf '%s, ' "${sought[@]:0:2}")and ${sought[2]}" \
        "in apt's lists; run apt-get update if the machine's sources name Debian's own"
    uris=${uris%%$'\n'*}
    echo "${uris%/}"
}

# apt with state of its own under build/, as the calling user. The native architecture is i386, so
# that what Wine's packages need resolves to i386 packages, and nothing is fetched that the root
# would not hold.
wine32_apt() {
    local program=$1
    shift
    APT_CONFIG=$WINE32_APT/apt.conf "$program" -q -o Dpkg::Use-Pty=0 "$@"
}

wine32_apt_setup() {
    local uri options
    uri=$(debian_archive)
    [[ -r $DEBIAN_KEYRING ]] || die "missing $DEBIAN_KEYRING (from debian-archive-keyring)"
    options="arch=i386,amd64 signed-by=$DEBIAN_KEYRING"

    rm -rf "$WINE32_APT"
    mkdir -p "$WINE32_APT"/{lists/partial,archives/partial,parts,preferences}
    : >"$WINE32_APT/status"
    cat >"$WINE32_APT/sources.list" <<EOF
deb [$options] $uri $CODENAME main
deb [$options] $uri $CODENAME-backports main
EOF
    cat >"$WINE32_APT/apt.conf" <<EOF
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
    say "Fetching the 32-bit Wine from $uri"
    wine32_apt apt-get update >"$WINE32_APT/log" 2>&1 && return
    # apt keeps the lists that it could read.
    if [[ $(wine32_apt apt-get indextargets "Release: $CODENAME") &&
        ! $(wine32_apt apt-get indextargets "Release: $CODENAME-backports") ]]; then
        die "$uri carries no $CODENAME-backports, where the emulator comes from; see $WINE32_APT/log"
    fi
    die "apt could not read the archive's lists; see $WINE32_APT/log"
}

# Wine's 32-bit side of the machine's version, which the machine's server must serve. The emulator
# comes from backports: that of the release itself is older, and spins in Wine's start-up.
wine32_fetch() {
    local version=$1
    wine32_apt apt-cache show "wine32:i386=$version" >/dev/null 2>&1 ||
        die "the archive has no wine32:i386 $version, the version of the machine's wine64"
    wine32_apt apt-get install --download-only -y "wine32:i386=$version" >>"$WINE32_APT/log" 2>&1 ||
        die "apt could not fetch wine32:i386; see $WINE32_APT/log"
    (cd "$WINE32_APT/archives" && wine32_apt apt-get download "qemu-user:amd64/$CODENAME-backports") \
        >>"$WINE32_APT/log" 2>&1 || die "apt could not fetch qemu-user; see $WINE32_APT/log"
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

# Unpacks every package fetched, and stamps the root with the version of each that it holds.
wine32_unpack() (
    shopt -s nullglob
    local root=$WINE32_ROOT.new packages package
    packages=("$WINE32_APT"/archives/*.deb)
    ((${#packages[@]})) || die "apt fetched no packages; see $WINE32_APT/log"
    rm -rf "$root"
    mkdir -p "$root"
    say "Unpacking the 32-bit Wine"
    for package in "${packages[@]}"; do
        dpkg-deb -x "$package" "$root" || die "could not unpack $(basename "$package")"
        dpkg-deb --showformat '${Package} ${Version}\n' -W "$package" >>"$root/.versions"
    done
    [[ -x $root/usr/bin/qemu-i386 ]] || die "qemu-user has no qemu-i386"
    [[ -x $root/usr/lib/wine/wine ]] || die "wine32 has no loader"
    wine32_add_zlib "$root"
    wine32_add_loader "$root"
    rm -rf "$WINE32_ROOT"
    mv "$root" "$WINE32_ROOT"
    rm -f "${packages[@]}"
)

# Succeeds where the root holds the given version of Wine's 32-bit side.
wine32_holds() {
    [[ -x $WINE32_ROOT/bin/wine && -f $WINE32_STAMP ]] &&
        grep -qxF "wine32 $1" "$WINE32_STAMP"
}

# Readies the root for the machine's Wine if need be, and points Wine at it.
use_wine32() {
    local version
    [[ $(dpkg --print-architecture 2>/dev/null) == amd64 ]] ||
        die "the 32-bit Wine needs Debian on amd64"
    [[ -x /usr/lib/wine/wineserver64 ]] || die "missing /usr/lib/wine/wineserver64 (from wine64)"
    [[ $CODENAME ]] || die "/etc/os-release names no codename"
    version=$(dpkg-query -W -f '${Version}' wine64)
    if ! wine32_holds "$version"; then
        wine32_apt_setup
        wine32_fetch "$version"
        wine32_unpack
    fi
    export WINEARCH=win32 WINELOADER=$WINE32_ROOT/usr/lib/wine/wine
    export WINESERVER=/usr/lib/wine/wineserver64 PATH=$WINE32_ROOT/bin:$PATH
}
