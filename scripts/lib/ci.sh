# What .ci/run does as root, as CI runs it: it runs the steps as an ordinary user, since what passes
# only for root would fail for a developer. Sourced after common.sh.

# ci_as_user USER: makes USER where it is missing, copies the tree into a folder of its home, and
# runs .ci/run there as USER, in place of this process. The copy keeps its build/ from one run to
# the next.
ci_as_user() {
    local user=$1 home copy
    getent passwd "$user" >/dev/null || useradd --create-home --shell /bin/bash "$user"
    home=$(getent passwd "$user" | cut -d: -f6)
    copy=$home/$(basename "$ROOT")-$(printf %s "$ROOT" | md5sum | cut -c1-8)
    say "Running the steps as $user, in $copy"
    runuser -u "$user" -- mkdir -p "$copy"
    runuser -u "$user" -- find "$copy" -mindepth 1 -maxdepth 1 ! -name build -exec rm -rf {} +
    tar -C "$ROOT" --exclude=./build --exclude=./.git --exclude=./.cache -c . |
        runuser -u "$user" -- tar -C "$copy" -x
    exec runuser -u "$user" -- "$copy/.ci/run"
}
