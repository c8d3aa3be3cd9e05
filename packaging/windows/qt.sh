#!/usr/bin/env bash
# Builds the parts of Qt the program uses for 64-bit Windows, from Debian's
# source package of the Qt installed on this machine, once: into
#   ~/.cache/kemaris-windows/qt-<version>-<hash of the options>/
# and prints that folder on its last line. A folder already there (with its
# .complete mark) is reused. Qt SVG is not built: Debian's archive serves no
# source of it, so the program's portraits are drawn at build time instead.
#
# The source comes through apt with a configuration of its own (its own
# sources.list, naming the archive of the system's apt sources, and state and
# cache folders under the cache), so the system's apt sources are left as
# they are.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/kemaris-windows
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
say() { echo "windows: $*" >&2; }

# Debian's host tools (moc, rcc, uic, and their CMake packages) in /usr
# serve the cross-build. Release, shared libraries, and only what the
# program uses: no OpenGL, Vulkan, SQL, network, XML, D-Bus or tablets
# (Debian's source drops the tablet library the Windows plugin would build
# on); Qt's own copies of the image, font and regular-expression libraries,
# since MinGW has none. direct2d stays on: without it Qt also drops the
# DirectWrite font engine, and Print Support does not link.
options=(
    -release -shared -opensource -confirm-license
    -xplatform win32-g++ -qt-host-path /usr
    -nomake examples -nomake tests
    -no-opengl -no-feature-vulkan -no-feature-sql -no-feature-network -no-feature-xml
    -no-feature-tabletevent -no-dbus -no-pkg-config -no-icu -no-zstd
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
)
hash=$( (printf '%s\n' "${options[@]}"; cat "$here/mingw-w64.cmake") | sha256sum | cut -c1-12)
prefix=$cache/qt-$version-$hash
if [ -e "$prefix/.complete" ]; then
    say "Qt $version for Windows: reusing $prefix"
    echo "$prefix"
    exit 0
fi

work=$cache/work
rm -rf "$work"
mkdir -p "$work" "$cache/apt/lists/partial" "$cache/apt/archives/partial"
# The archive this machine's apt sources name, for source packages.
"$here/../apt-sources.sh" deb-src "$codename" >"$cache/apt/sources.list"
apt_private=(-o Dir::Etc::sourcelist="$cache/apt/sources.list" -o Dir::Etc::sourceparts=/nonexistent
    -o Dir::State::lists="$cache/apt/lists" -o Dir::State::status=/var/lib/dpkg/status
    -o Dir::Cache::archives="$cache/apt/archives" -o Dir::Cache::pkgcache="" -o Dir::Cache::srcpkgcache=""
    -o Debug::NoLocking=1 -o APT::Sandbox::User=root -qq)
say "fetching Debian's qt6-base $version source (46 MB, about a minute)"
apt-get "${apt_private[@]}" update
(cd "$work" && apt-get "${apt_private[@]}" source --download-only "qt6-base=$version")
# apt has checked the files against the archive's signed index.
(cd "$work" && dpkg-source -x qt6-base_*.dsc src >"$work/unpack.log" 2>&1) || { cat "$work/unpack.log" >&2; exit 1; }

start=$SECONDS
say "configuring Qt $version for Windows (about 2 minutes)"
mkdir -p "$work/build"
(cd "$work/build" && nice -n 10 "$work/src/configure" -prefix "$prefix" "${options[@]}" -- \
    -G Ninja -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake") >"$work/configure.log" 2>&1 ||
    { tail -40 "$work/configure.log" >&2; say "configuring Qt failed (log: $work/configure.log)"; exit 1; }
say "building Qt for Windows (35 to 45 minutes on two cores; log: $work/build.log)"
nice -n 10 cmake --build "$work/build" -j "$(nproc)" >"$work/build.log" 2>&1 ||
    { tail -40 "$work/build.log" >&2; say "building Qt failed (log: $work/build.log)"; exit 1; }
cmake --install "$work/build" >"$work/install.log" 2>&1
touch "$prefix/.complete"
say "Qt for Windows built in $(((SECONDS - start) / 60)) minutes: $prefix ($(du -sh "$prefix" | cut -f1))"
rm -rf "$work"
echo "$prefix"
