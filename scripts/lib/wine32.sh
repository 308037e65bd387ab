# A 32-bit Wine for a machine whose kernel cannot start 32-bit programs: Debian's i386 Wine,
# unpacked under build/ and started through a user-mode emulator. Nothing is installed on the
# machine: the packages come from the archive that its own apt sources name, through apt with state
# of its own, and what they unpack to is kept for the next run.
#
# Sourced after common.sh. use_wine32 readies the root once, then points Wine at it.

WINE32_ROOT=$ROOT/build/wine32-root
WINE32_APT=$ROOT/build/wine32-apt

# Prints "URI KEYRING" for the machine's main Debian archive, from either format of apt's sources.
# The keyring is empty where the entry names none.
debian_archive() (
    shopt -s nullglob
    local codename files=()
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    [[ $codename ]] || return 1
    [[ -f /etc/apt/sources.list ]] && files+=(/etc/apt/sources.list)
    files+=(/etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources)
    awk -v suite="$codename" '
        function has(list, word,   n, i, a) {
            n = split(list, a, /[ \t]+/)
            for (i = 1; i <= n; ++i) if (a[i] == word) return 1
            return 0
        }
        function found(uri, key) { sub(/\/+$/, "", uri); print uri, key; done = 1; exit }
        function paragraph() {
            if (has(f["types"], "deb") && has(f["suites"], suite) && has(f["components"], "main") &&
                tolower(f["enabled"]) != "no")
                found(f["uris"], f["signed-by"])
            delete f
        }
        FNR == 1 { if (deb822) paragraph(); deb822 = FILENAME ~ /\.sources$/ }
        /^[ \t]*#/ { next }
        deb822 && /^[ \t]*$/ { paragraph(); next }
        deb822 && /^[A-Za-z-]+:/ {
            name = tolower(substr($0, 1, index($0, ":") - 1))
            value = substr($0, index($0, ":") + 1)
            gsub(/^[ \t]+|[ \t]+$/, "", value)
            f[name] = value
            next
        }
        !deb822 && $1 == "deb" {
            key = ""
            if ($2 ~ /^\[/) {
                options = ""
                for (i = 2; i <= NF; ++i) { options = options " " $i; if ($i ~ /\]$/) break }
                if (match(options, /signed-by=[^ \]]+/))
                    key = substr(options, RSTART + 10, RLENGTH - 10)
                ++i
            } else i = 2
            components = ""
            for (j = i + 2; j <= NF; ++j) components = components " " $j
            if ($(i + 1) == suite && has(components, "main")) found($i, key)
        }
        END { if (deb822 && !done) paragraph() }
    ' "${files[@]}"
)

# apt with state of its own under build/, for amd64 and i386, as the calling user.
wine32_apt() {
    APT_CONFIG=$WINE32_APT/apt.conf apt-get -q -o Dpkg::Use-Pty=0 "$@"
}

wine32_apt_setup() {
    local archive uri key codename options
    archive=$(debian_archive) || true
    [[ $archive ]] || die "found no Debian archive in the machine's apt sources"
    read -r uri key <<<"$archive"
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    options="arch=amd64,i386${key:+ signed-by=$key}"

    rm -rf "$WINE32_APT"
    mkdir -p "$WINE32_APT"/{lists/partial,archives/partial,parts,preferences}
    : >"$WINE32_APT/status"
    cat >"$WINE32_APT/sources.list" <<EOF
deb [$options] $uri $codename main
deb [$options] $uri $codename-backports main
EOF
    cat >"$WINE32_APT/apt.conf" <<EOF
APT::Architecture "amd64";
APT::Architectures { "amd64"; "i386"; };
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
    wine32_apt update >"$WINE32_APT/log" 2>&1 ||
        die "apt could not read the archive's lists; see $WINE32_APT/log"
}

# The emulator comes from backports: that of the release itself is older, and spins in Wine's
# start-up.
wine32_fetch() {
    local codename
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    wine32_apt install --download-only -y wine32:i386 >>"$WINE32_APT/log" 2>&1 ||
        die "apt could not fetch wine32:i386; see $WINE32_APT/log"
    (cd "$WINE32_APT/archives" && wine32_apt download "qemu-user/$codename-backports") \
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

wine32_unpack() {
    local root=$WINE32_ROOT.new package
    rm -rf "$root"
    mkdir -p "$root"
    say "Unpacking the 32-bit Wine"
    for package in "$WINE32_APT"/archives/{*_i386,*_all,qemu-user_*}.deb; do
        dpkg-deb -x "$package" "$root" || die "could not unpack $(basename "$package")"
    done
    [[ -x $root/usr/bin/qemu-i386 ]] || die "qemu-user has no qemu-i386"
    [[ -x $root/usr/lib/wine/wine ]] || die "wine32 has no loader"
    wine32_add_zlib "$root"
    wine32_add_loader "$root"
    rm -rf "$WINE32_ROOT"
    mv "$root" "$WINE32_ROOT"
    rm -f "$WINE32_APT"/archives/*.deb
}

# Readies the root if need be, and points Wine at it and at a prefix of its own.
use_wine32() {
    [[ $(dpkg --print-architecture 2>/dev/null) == amd64 ]] ||
        die "the 32-bit Wine needs Debian on amd64"
    [[ -x /usr/lib/wine/wineserver64 ]] || die "missing /usr/lib/wine/wineserver64 (from wine64)"
    if [[ ! -x $WINE32_ROOT/bin/wine ]]; then
        wine32_apt_setup
        wine32_fetch
        wine32_unpack
    fi
    export WINEARCH=win32 WINELOADER=$WINE32_ROOT/usr/lib/wine/wine
    export WINESERVER=/usr/lib/wine/wineserver64 PATH=$WINE32_ROOT/bin:$PATH
}
