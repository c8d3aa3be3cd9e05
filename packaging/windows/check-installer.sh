#!/usr/bin/env bash
# Checks the installer under Wine (run through wine.sh): for each way of
# installing, per user and per machine, it installs without questions
# (/S), the files (every one of the stage folder beside the installer), the
# Start-menu entry and the Apps & features entry are there, the installed
# program started from its Start-menu entry shows its window, an install
# over it while it runs changes nothing and fails, and the uninstaller
# removes everything it installed.
#   packaging/windows/check-installer.sh kemaris-<version>-setup.exe
set -euo pipefail
setup=$(realpath "$1")
# What the installer ships: the stage folder beside it.
mapfile -t staged < <(cd "$(dirname "$setup")/stage" && find . -type f -printf '%P\n' | sort)
[ "${#staged[@]}" -gt 0 ] || { echo "FAIL: nothing staged beside $setup" >&2; exit 1; }
version=$(basename "$setup" | sed -E 's/^kemaris-(.*)-setup\.exe$/\1/')
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Kemaris'
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
unix() { winepath -u "$(wine cmd /c echo "$1" 2>/dev/null | tr -d '\r')" 2>/dev/null; }
# Waits up to 30 seconds for a test to hold.
wait_for() {
    for _ in $(seq 60); do
        "$@" && return 0
        sleep 0.5
    done
    return 1
}
gone() { [ ! -e "$1" ]; }
window_shown() { xwininfo -root -tree | grep -F "\"Kemaris v$version\"" >/dev/null; }
no_window() { ! window_shown; }

for mode in CurrentUser AllUsers; do
    if [ $mode = CurrentUser ]; then
        menu=$(unix '%APPDATA%')/Microsoft/Windows/'Start Menu'/Programs hive=HKCU
    else
        menu=$(unix '%ProgramData%')/Microsoft/Windows/'Start Menu'/Programs hive=HKLM
    fi
    wine "$setup" /S /$mode
    wineserver --wait
    location=$(wine reg query "$hive\\$key" /v InstallLocation 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ *//p')
    [ -n "$location" ] || fail "$mode: no install location in the Apps & features entry"
    folder=$(winepath -u "$location" 2>/dev/null)
    for file in uninstall.exe "${staged[@]}"; do
        [ -f "$folder/$file" ] || fail "$mode: $file is not installed in $folder"
    done
    [ -f "$menu/Kemaris.lnk" ] || fail "$mode: no Start-menu entry in $menu"
    entry=$(wine reg query "$hive\\$key" 2>/dev/null | tr -d '\r')
    for value in "DisplayName    REG_SZ    Kemaris" "DisplayVersion    REG_SZ    $version" \
        "Publisher    REG_SZ    Lorvane Softwares" "DisplayIcon    REG_SZ"; do
        [[ $entry == *"$value"* ]] || fail "$mode: the Apps & features entry lacks \"$value\": $entry"
    done
    echo "$mode: installed in $folder ($(du -sh "$folder" | cut -f1)), with its Start-menu entry and Apps & features entry"

    # Started as a person would, from the Start menu.
    wine start /unix "$menu/Kemaris.lnk"
    wait_for window_shown || fail "$mode: the installed program showed no window"
    echo "$mode: the installed program, started from the Start menu, shows its window"

    # An install over the running program changes nothing and says so.
    before=$(cd "$folder" && find . -type f -exec sha256sum {} + | sort)
    status=0
    wine "$setup" /S /$mode || status=$?
    [ "$status" -eq 2 ] || fail "$mode: installing over the running program ended with status $status, not 2"
    [ "$(cd "$folder" && find . -type f -exec sha256sum {} + | sort)" = "$before" ] ||
        fail "$mode: installing over the running program changed its files"
    echo "$mode: installing over the running program changes nothing and ends with status 2"
    wine taskkill /im kemaris.exe /f >/dev/null 2>&1 || true
    wait_for no_window || fail "$mode: the program did not end"

    # The uninstaller copies itself away and removes the folder, then ends.
    wine "$folder/uninstall.exe" /S /$mode
    wait_for gone "$folder" || fail "$mode: the uninstaller left $(find "$folder" | tr '\n' ' ')"
    wineserver --wait
    gone "$menu/Kemaris.lnk" || fail "$mode: the Start-menu entry is left"
    if wine reg query "$hive\\$key" >/dev/null 2>&1; then fail "$mode: the Apps & features entry is left"; fi
    echo "$mode: the uninstaller removed the program, its Start-menu entry and its Apps & features entry"
done
echo "installer check: passed"
