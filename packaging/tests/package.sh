#!/usr/bin/env bash
# The Debian package: made by CPack into a scratch folder, its fields, its
# contents exactly the install tree, and lintian without errors.
. "$(dirname "$0")/common.sh"
need cpack cmake
need dpkg-shlibdeps dpkg-dev
need lintian lintian
need readelf binutils

take_screenshots
(cd "$SCRATCH" && cpack --config "$KEMARIS_BUILD_DIR/CPackConfig.cmake" -B "$SCRATCH/pkg" >"$SCRATCH/cpack.log" 2>&1) ||
    { cat "$SCRATCH/cpack.log" >&2; fail "cpack"; }
deb=$SCRATCH/pkg/kemaris_${KEMARIS_VERSION}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { ls "$SCRATCH/pkg" >&2; fail "no $deb"; }

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = kemaris ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$KEMARIS_VERSION" ] || fail "Version: $(field Version)"
names() { field "$1" | sed 's/ *([^)]*)//g; s/, */\n/g'; } # package names, one a line

# Every library the program links comes with a package it depends on: the
# package that holds that library on this system, whatever the release
# calls it (Qt Core is libqt6core6 on Debian 12, libqt6core6t64 on
# Debian 13).
install_tree
arch=$(dpkg --print-architecture)
depends=$(names Depends)
libraries=$(readelf -d "$BIN" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
[ -n "$libraries" ] || fail "readelf found no library that $BIN links"
for library in $libraries; do
    # dpkg -S prints "package:arch: path" (or "package: path"), one a line.
    owners=$(dpkg -S "*/$library" 2>/dev/null | sed -n "s/^\([^:]*\)\(:$arch\)\?: .*\/$library\$/\1/p" | sort -u)
    [ -n "$owners" ] || fail "no installed package holds $library, which $BIN links"
    grep -qFx -f <(echo "$owners") <<<"$depends" ||
        fail "Depends names no package that holds $library ($(tr "\n" " " <<<"$owners")): $(field Depends)"
done
grep -qFx qt6-wayland <<<"$(names Recommends)" || fail "Recommends lacks qt6-wayland: $(field Recommends)"
# The font that has the Arabic letters, and Qt's translations of its dialogs.
for package in fonts-dejavu-core qt6-translations-l10n; do
    grep -qFx "$package" <<<"$depends" || fail "Depends lacks $package: $(field Depends)"
done
[ -n "$(field Maintainer)" ] || fail "no Maintainer"

# Contents: what the install puts in place, and nothing else.
dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort >"$SCRATCH/deb.list"
diff -u <(tree_files "$DEST") "$SCRATCH/deb.list" || fail "the package's files are not the install tree"

# Errors and warnings fail; the informational tags are printed for the log.
# Lintian runs as root but says it would rather not: that line is dropped.
status=0
lintian --fail-on error,warning --display-info "$deb" >"$SCRATCH/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges' "$SCRATCH/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings"
echo "package OK: $(basename "$deb")"
