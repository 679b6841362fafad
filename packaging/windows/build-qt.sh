#!/bin/bash
# Builds a static Qt for 64-bit Windows from Debian's own qt6-base source package, the same
# version as the host Qt, whose tools (moc, rcc, uic) it uses. The result is kept in a cache
# outside the source tree, under a name keyed by Qt's configuration and the toolchain file, so
# that it is built once per machine; the build tree is deleted once Qt is installed.
#
# The source package is fetched through an apt configuration of our own under the cache, whose
# deb-src entries are derived from the system's own archives (so no new host is named): nothing
# under /etc is written, and no root is needed.
#
# Usage: build-qt.sh          prints the Qt prefix, building it first when missing.
# Environment: JOBS (default: nproc), XDG_CACHE_HOME.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
jobs=${JOBS:-$(nproc)}
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/beam-deflection
log() { echo "build-qt: $*" >&2; }
fail() {
    log "$*"
    exit 1
}

# Only what a Widgets program and its tests use, optimised for size, as all of it goes into one
# .exe. Debian's source lacks the bundled wintab, so tablet events and Direct2D go; without
# Direct2D, DirectWrite 3 does not link in 6.4.2.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release -DFEATURE_optimize_size=ON
    -DBUILD_SHARED_LIBS=OFF
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_opengl=OFF -DINPUT_opengl=no
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    -DFEATURE_zstd=OFF -DFEATURE_icu=OFF -DFEATURE_pkg_config=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
)
# The licences that the packages ship, besides those of the bundled third-party code.
qt_licences=(LGPL-3.0-only.txt GPL-3.0-only.txt)

key=$({ printf '%s\n' "${qt_options[@]}" "${qt_licences[@]}"; cat "$here/mingw-w64.cmake"; } |
    sha256sum | cut -c1-12)
prefix=$cache/qt-${version%%+*}-win64-$key

if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

# deb-src twins of the system's deb entries, in one-line and in deb822 form.
apt_dir=$cache/apt
rm -rf "$apt_dir/sources.list.d"
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/state/lists/partial" "$apt_dir/cache/archives/partial"
: >"$apt_dir/sources.list"
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$list" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$list" >>"$apt_dir/sources.list"
done
for sources in /etc/apt/sources.list.d/*.sources; do
    [ -f "$sources" ] || continue
    sed 's/^Types:.*/Types: deb-src/' "$sources" >"$apt_dir/sources.list.d/$(basename "$sources")"
done
private_apt() {
    apt-get -o Dir::Etc::sourcelist="$apt_dir/sources.list" \
        -o Dir::Etc::sourceparts="$apt_dir/sources.list.d" \
        -o Dir::State="$apt_dir/state" -o Dir::Cache="$apt_dir/cache" "$@"
}
log "reading the source indexes of the system's archives into $apt_dir"
private_apt update -qq >&2 || fail "apt-get update failed for the deb-src entries in $apt_dir"

work=$cache/qt-build-$key
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
trap 'rm -rf "$work"' EXIT

log "fetching qt6-base $version"
(cd "$work" && private_apt source -qq "qt6-base=$version" >&2) ||
    fail "apt-get source qt6-base=$version failed"
src=$(find "$work" -mindepth 1 -maxdepth 1 -type d \( -name 'qtbase*' -o -name 'qt6-base*' \) | head -n1)
[ -n "$src" ] && [ -f "$src/CMakeLists.txt" ] || fail "no unpacked qt6-base source in $work"
rm -rf "$apt_dir" # its package lists are read again when Qt is next built

# Kept with the install so that Qt's own qt.toolchain.cmake can chain-load it later.
cp "$here/mingw-w64.cmake" "$prefix/mingw-w64.cmake"

log "configuring in $work/build"
cmake -G Ninja -S "$src" -B "$work/build" -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${qt_options[@]}" >&2

log "building with $jobs jobs"
cmake --build "$work/build" --parallel "$jobs" >&2
cmake --install "$work/build" >&2

# The licences of Qt and of the third-party code it bundles, for the packages to ship.
mkdir -p "$prefix/licenses"
for licence in "${qt_licences[@]}"; do
    cp "$src/LICENSES/$licence" "$prefix/licenses/" || fail "qt6-base has no LICENSES/$licence"
done
cp "$src/debian/copyright" "$prefix/licenses/debian-copyright" || fail "qt6-base has no debian/copyright"
(cd "$src/src/3rdparty" && find . -type f \( -iname 'LICENSE*' -o -iname 'COPYING*' \
    -o -iname 'qt_attribution.json' -o -iname 'FTL.TXT' -o -iname '*.LICENSE' \)) |
    while read -r f; do
        mkdir -p "$prefix/licenses/3rdparty/$(dirname "$f")"
        cp "$src/src/3rdparty/$f" "$prefix/licenses/3rdparty/$f"
    done

touch "$prefix/.complete"
log "Qt installed in $prefix"
echo "$prefix"
