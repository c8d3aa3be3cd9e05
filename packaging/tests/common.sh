# Shared by the packaging checks; sourced, not run. CTest sets
# KEMARIS_BUILD_DIR, KEMARIS_APP_ID and KEMARIS_VERSION.
# The checks never pipe a command into "grep -q": with pipefail, grep ending
# early can fail the pipeline through SIGPIPE. They match output whole.
set -euo pipefail

: "${KEMARIS_BUILD_DIR:?run through ctest}" "${KEMARIS_APP_ID:?}" "${KEMARIS_VERSION:?}"

# The caption of the main windows: the program's name and version.
caption="Kemaris v$KEMARIS_VERSION"

SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/kemaris-packaging.XXXXXX")
STARTED=() # processes this check started, ended on exit

cleanup() {
    local pid
    for pid in "${STARTED[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${STARTED[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$SCRATCH"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

need() { # need COMMAND PACKAGE
    command -v "$1" >/dev/null || fail "$1 is missing (Debian package $2; ./dev test installs it)"
}

# The screenshots that ship are taken when packaging, not in every build.
take_screenshots() {
    cmake --build "$KEMARIS_BUILD_DIR" --target screenshots >"$SCRATCH/screenshots.log" ||
        { cat "$SCRATCH/screenshots.log" >&2; fail "taking the screenshots"; }
}

# Installs the build into SCRATCH/dest with prefix /usr, as the package
# does; sets DEST and BIN.
install_tree() {
    take_screenshots
    DEST=$SCRATCH/dest
    DESTDIR=$DEST cmake --install "$KEMARIS_BUILD_DIR" --prefix /usr >"$SCRATCH/install.log" ||
        { cat "$SCRATCH/install.log" >&2; fail "cmake --install"; }
    BIN=$DEST/usr/bin/kemaris
}

# Files (and links) below a folder, relative to it, sorted.
tree_files() {
    (cd "$1" && find . -mindepth 1 ! -type d | sed 's|^\./||' | LC_ALL=C sort)
}

# A user of its own for the program: home, settings, data and a private
# runtime folder, all in SCRATCH.
scratch_user() {
    export HOME=$SCRATCH/home XDG_CONFIG_HOME=$SCRATCH/config XDG_DATA_HOME=$SCRATCH/data
    export XDG_RUNTIME_DIR=$SCRATCH/runtime
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
    unset XDG_SESSION_TYPE DESKTOP_STARTUP_ID XDG_ACTIVATION_TOKEN
}

# wait_until SECONDS COMMAND...: true once COMMAND succeeds, false after SECONDS.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}

# The value of KEY in the [Desktop Entry] group of a desktop file.
desktop_value() { # desktop_value FILE KEY
    sed -n "/^\[Desktop Entry\]/,/^\[/{s/^$2=//p}" "$1"
}
