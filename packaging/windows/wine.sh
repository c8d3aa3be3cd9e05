#!/usr/bin/env bash
# Runs a command with Wine set up for the Windows build, on an X server of
# its own (Xvfb): a Wine prefix private to the build folder, Qt's DLLs and
# plugins and the compiler's run-time DLLs on the search path.
#   packaging/windows/wine.sh QT_PREFIX BUILD_DIR COMMAND...
# Qt's offscreen platform plugin does not start under Wine, so the tests
# run on the windows one, which needs the X server.
set -euo pipefail
qt=$1
build=$(realpath "$2")
shift 2

export WINEPREFIX=$build/wine WINEARCH=win64 WINEDEBUG=-all
# No .NET or browser engine: Wine would offer to download them. No menu
# builder: it would put the installer's menu entry and icons in the
# developer's own desktop menu.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
export WINEPATH="Z:$qt/bin;Z:$runtime;Z:/usr/x86_64-w64-mingw32/lib"
export QT_PLUGIN_PATH="Z:$qt/plugins"
export QT_QPA_PLATFORM=windows
# Qt Test's report does not come through a pipe under Wine (it does on a
# terminal, and into a file: -o FILE,txt), so CTest shows only whether each
# test passed; Qt's own messages and crash reports do come through.
if [ ! -e "$WINEPREFIX/system.reg" ]; then
    echo "windows: making a Wine prefix in $WINEPREFIX (about a minute)" >&2
    wineboot --init >/dev/null 2>&1
    wineserver --wait
fi
exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" "$@"
