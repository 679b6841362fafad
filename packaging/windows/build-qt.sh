#!/bin/bash
# Builds a static Qt for 64-bit Windows from Debian's own qt6-base source package, the same
# version as the host Qt, whose tools (moc, rcc, uic) it uses. The result is kept in a cache
# outside the source tree, under a name keyed by this script and the toolchain file, so that
# it is built once per machine; the build tree is deleted once Qt is installed.
#
# Usage: build-qt.sh          prints the Qt prefix, building it first when missing.
# Environment: JOBS (default: nproc), XDG_CACHE_HOME.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
jobs=${JOBS:-$(nproc)}
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
key=$(cat "$0" "$here/mingw-w64.cmake" | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/beam-deflection
prefix=$cache/qt-${version%%+*}-win64-$key

if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

sudo=$([ "$(id -u)" = 0 ] || echo sudo)
log() { echo "build-qt: $*" >&2; }

# apt-get source needs a deb-src line; a copy of the system's own source list names no new host.
if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package:'; then
    log "adding deb-src entries for the configured Debian archives"
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            $sudo tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
    else
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
            $sudo tee /etc/apt/sources.list.d/debian-src.list >/dev/null
    fi
    $sudo apt-get update -qq
fi

work=$cache/qt-build-$key
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
trap 'rm -rf "$work"' EXIT

log "fetching qt6-base $version"
(cd "$work" && apt-get source -qq "qt6-base=$version" >&2)
src=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qtbase*' -o -mindepth 1 -maxdepth 1 -type d -name 'qt6-base*' | head -n1)

# Kept with the install so that Qt's own qt.toolchain.cmake can chain-load it later.
cp "$here/mingw-w64.cmake" "$prefix/mingw-w64.cmake"

log "configuring in $work/build"
# Only what a Widgets program and its tests use, optimised for size, as all of it goes into one
# .exe. Debian's source lacks the bundled wintab, so tablet events and Direct2D go; without
# Direct2D, DirectWrite 3 does not link in 6.4.2.
cmake -G Ninja -S "$src" -B "$work/build" -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release -DFEATURE_optimize_size=ON \
    -DBUILD_SHARED_LIBS=OFF \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_opengl=OFF -DINPUT_opengl=no \
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_zstd=OFF -DFEATURE_icu=OFF -DFEATURE_pkg_config=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF \
    -DFEATURE_jpeg=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF \
    >&2

log "building with $jobs jobs"
cmake --build "$work/build" --parallel "$jobs" >&2
cmake --install "$work/build" >&2

# The licences of Qt and of the third-party code it bundles, for the packages to ship.
mkdir -p "$prefix/licenses"
cp "$src"/LICENSES/* "$prefix/licenses/" 2>/dev/null || true
cp "$src/debian/copyright" "$prefix/licenses/debian-copyright"
(cd "$src/src/3rdparty" && find . -iname 'LICENSE*' -o -iname 'COPYING*' -o -iname 'qt_attribution.json' -o -iname 'FTL.TXT' -o -iname '*.LICENSE') |
    while read -r f; do
        mkdir -p "$prefix/licenses/3rdparty/$(dirname "$f")"
        cp "$src/src/3rdparty/$f" "$prefix/licenses/3rdparty/$f"
    done

touch "$prefix/.complete"
log "Qt installed in $prefix"
echo "$prefix"
