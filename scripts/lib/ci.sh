# What .ci/run does as root, as CI runs it: it runs the steps as an ordinary user, since what passes
# only for root would fail for a developer. Sourced after common.sh.

# ci_as_user USER: makes USER where it is missing, copies the tree into USER's home, and runs
# .ci/run there as USER, in place of this process.
#
# There is one copy, the folder tree in USER's home, whatever folder the run was started from, and
# runs take turns in it. Its build/ is kept from one run to the next: a CI that checks out to a new
# folder each time keeps one build/ of some GB, not one for each checkout, and fetches the 32-bit
# Wine and makes the Wine prefixes once.
ci_as_user() {
    local user=$1 home copy lock
    getent passwd "$user" >/dev/null || useradd --create-home --shell /bin/bash "$user"
    home=$(getent passwd "$user" | cut -d: -f6)
    ci_check_home "$user" "$home"
    ci_check_prefix "$user"
    copy=$home/tree
    runuser -u "$user" -- mkdir -p "$copy" ||
        die "$user cannot write in its home, $home; make $user its owner, with the right to write"
    exec {lock}<"$copy"
    flock --nonblock "$lock" || {
        say "Waiting for the run in $copy to end"
        flock "$lock"
    }
    ci_remove_old_copies "$user" "$home"
    say "Running the steps as $user, in $copy"
    runuser -u "$user" -- find "$copy" -mindepth 1 -maxdepth 1 ! -name build -exec rm -rf {} +
    tar -C "$ROOT" --exclude=./build --exclude=./.git --exclude=./.cache -c . |
        runuser -u "$user" -- tar -C "$copy" -x
    exec runuser -u "$user" -- "$copy/.ci/run"
}

# Removes the copies that runs before there was one kept, one for each folder they started from:
# the folders of the user's home named as they named them, each holding a tree with a .ci/run.
ci_remove_old_copies() {
    local user=$1 home=$2 old
    for old in "$home"/*-????????; do
        [[ ${old##*-} =~ ^[0-9a-f]{8}$ && -f $old/.ci/run && -f $old/scripts/lib/common.sh ]] ||
            continue
        say "Removing $old, a copy of the tree that an earlier run kept"
        runuser -u "$user" -- rm -rf -- "$old"
    done
}

# Fails, saying how to mend it, where USER's home is missing or belongs to another: the user's Wine
# prefixes link into it, and the copy lies in it.
ci_check_home() {
    local user=$1 home=$2 uid owner
    [[ -d $home ]] || die "$user's home, $home, is missing. Make it, and make $user its owner" \
        "(mkdir $home && chown $user: $home), or give $user another (usermod --home DIR $user)."
    uid=$(getent passwd "$user" | cut -d: -f3)
    owner=$(stat -c %u "$home")
    ((owner == uid)) || die "$home, the home of $user, belongs to $(stat -c %U "$home")." \
        "Give $user a home of its own (usermod --home DIR $user, with DIR owned by $user)."
}

# Fails where USER cannot make the Wine prefixes that ARTICLE_WINE_PREFIX names, before anything is
# built: the steps that need them come last. A relative one has been taken from root's folder.
ci_check_prefix() {
    local user=$1 bits prefix
    [[ ${ARTICLE_WINE_PREFIX:-} ]] || return 0
    for bits in 64 32; do
        prefix=$(wine_prefix $bits)
        runuser -u "$user" -- mkdir -p "$prefix" && runuser -u "$user" -- test -w "$prefix" ||
            die "$user, who runs the steps, cannot write the Wine prefix $prefix that" \
                "ARTICLE_WINE_PREFIX names; give a whole path that $user can write."
    done
}
