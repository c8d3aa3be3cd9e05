#!/usr/bin/env bash
# The install tree: exactly the files a desktop program needs, each one
# valid, and the same tree under any prefix.
. "$(dirname "$0")/common.sh"
need desktop-file-validate desktop-file-utils
need appstreamcli appstream
need man man-db
need file file
need readelf binutils

install_tree
id=$KEMARIS_APP_ID
icons=usr/share/icons/hicolor
sizes=(16 24 32 48 64 128 256)

expected=(
    usr/bin/kemaris
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    "$icons/scalable/apps/$id.svg"
    usr/share/man/man1/kemaris.1.gz
    usr/share/kemaris/screenshots/frmMain.png
    usr/share/kemaris/screenshots/frmDisplay.png
    usr/share/doc/kemaris/copyright
    usr/share/doc/kemaris/changelog.gz
)
for size in "${sizes[@]}"; do
    expected+=("$icons/${size}x$size/apps/$id.png")
done
diff -u <(printf '%s\n' "${expected[@]}" | LC_ALL=C sort) <(tree_files "$DEST") ||
    fail "the install tree is not the expected list of files"

# Relocatable: another prefix gives the same tree, and no installed text
# file names the prefix or the build folder.
DESTDIR=$SCRATCH/opt cmake --install "$KEMARIS_BUILD_DIR" --prefix /opt/kemaris-elsewhere >/dev/null
diff -u <(tree_files "$DEST/usr") <(tree_files "$SCRATCH/opt/opt/kemaris-elsewhere") ||
    fail "installing under another prefix gives another tree"
if grep -rlI -e /opt/kemaris-elsewhere -e "$KEMARIS_BUILD_DIR" "$SCRATCH/opt"; then
    fail "installed files name the prefix or the build folder"
fi

# No library search path of the program's own, built or installed: its
# libraries are static and Qt's lie in the system's folder. (CMake pads the
# built program's path with empty entries, which stand for the working
# folder.)
for program in "$KEMARIS_BUILD_DIR/app/kemaris" "$BIN"; do
    dynamic=$(readelf -d "$program")
    if grep -E 'RPATH|RUNPATH' <<<"$dynamic"; then
        fail "$program has a library search path of its own"
    fi
done

# The desktop entry: valid, starts the installed binary, names the icon.
desktop=$DEST/usr/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
exec_line=$(desktop_value "$desktop" Exec)
exec_program=${exec_line%% *}
case $exec_program in
/*) [ -x "$DEST$exec_program" ] || fail "Exec=$exec_line: $exec_program is not installed" ;;
*) [ -x "$DEST/usr/bin/$exec_program" ] || fail "Exec=$exec_line: no $exec_program in the installed bin folder" ;;
esac
[ "$(desktop_value "$desktop" Icon)" = "$id" ] || fail "Icon= is not $id"

# The metainfo: valid, launches this desktop entry, its screenshots are the
# installed images.
metainfo=$DEST/usr/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli validate $metainfo"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
shots=$(grep -o '<image[^>]*>[^<]*</image>' "$metainfo" | sed 's|.*/\([^/<]*\)</image>|\1|')
[ "$(echo "$shots" | wc -l)" -eq 2 ] || fail "expected two screenshots, got: $shots"
for shot in $shots; do
    [[ $(file -b "$DEST/usr/share/kemaris/screenshots/$shot") == "PNG image data"* ]] ||
        fail "screenshot $shot is not an installed PNG"
done

# Every icon is the size its folder claims.
for size in "${sizes[@]}"; do
    png=$DEST/$icons/${size}x$size/apps/$id.png
    kind=$(file -b "$png")
    case $kind in
    "PNG image data, $size x $size,"*) ;;
    *) fail "$png: $kind" ;;
    esac
done
[[ $(file -b "$DEST/$icons/scalable/apps/$id.svg") == SVG* ]] || fail "the scalable icon is no SVG"

# The manual page renders without a warning and says what it is.
man_page=$DEST/usr/share/man/man1/kemaris.1.gz
rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$man_page" 2>"$SCRATCH/man.err")
[ ! -s "$SCRATCH/man.err" ] || { cat "$SCRATCH/man.err" >&2; fail "man -l $man_page warns"; }
for heading in NAME SYNOPSIS DESCRIPTION FILES "EXIT STATUS"; do
    grep -q "^$heading" <<<"$rendered" || fail "the manual page has no $heading"
done
grep -q "kemaris - find your sign in Egyptian astrology" <<<"$rendered" || fail "the manual page's NAME line"
echo "install tree OK: ${#expected[@]} files"
