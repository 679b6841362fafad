#!/bin/bash
# The Windows build, from this Debian machine: a static Qt (built once, see build-qt.sh), the
# program and its tests cross-built into build-windows/, every test run under Wine, then the
# portable zip and the installer, and a silent install and uninstall under Wine to check it.
# Environment: JOBS (default: nproc), WINDOWS_BUILD_DIR (default: build-windows), CMAKE_FLAGS
# (more options for the program's configuration, e.g. -DCMAKE_COMPILE_WARNING_AS_ERROR=ON).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source=$(cd "$here/../.." && pwd)
build=$(realpath -m "${WINDOWS_BUILD_DIR:-$source/build-windows}")
export JOBS=${JOBS:-$(nproc)}
# A Wine prefix of the build's own, so that builds in other clones do not share its server.
export WINEPREFIX=${WINEPREFIX:-$build/wine}
log() { echo "windows: $*" >&2; }

qt=$("$here/build-qt.sh")

# CMake keeps the toolchain a build was first configured with: another Qt needs a new one.
if [ -f "$build/CMakeCache.txt" ] && ! grep -qxF "Qt6_DIR:PATH=$qt/lib/cmake/Qt6" "$build/CMakeCache.txt"; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi

cmake -G Ninja -S "$source" -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$here/wine-run" ${CMAKE_FLAGS:-}
cmake --build "$build" --parallel "$JOBS"

# Wine needs a screen for the windows platform's test, and its server once started before
# the tests start in parallel, or their cold starts stall one another.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$build/xvfb-display" 2>"$build/xvfb.log" &
xvfb=$!
wine_done() { WINEPREFIX=$WINEPREFIX /usr/lib/wine/wineserver -k 2>/dev/null || true; kill $xvfb 2>/dev/null || true; }
trap wine_done EXIT
for _ in $(seq 100); do
    if [ -s "$build/xvfb-display" ] || ! kill -0 $xvfb 2>/dev/null; then break; fi
    sleep 0.1
done
if [ ! -s "$build/xvfb-display" ]; then
    log "Xvfb did not start, and the tests under Wine need its screen:"
    cat "$build/xvfb.log" >&2
    exit 1
fi
export DISPLAY=:$(cat "$build/xvfb-display")
/usr/lib/wine/wineserver -p || true # fails when a server of this prefix is already running
"$here/wine-run" wineboot -i >/dev/null

log "running the tests under Wine"
(cd "$build" && ctest --output-on-failure --parallel "$JOBS")
# The prefixes of particular Windows settings are made afresh by the tests that need them:
# each one's server, with the services it started, is stopped before the prefix goes.
for prefix in "$build"/wine-*/; do
    prefix=${prefix%/}
    [ -d "$prefix" ] || continue
    WINEPREFIX=$prefix /usr/lib/wine/wineserver -k 2>/dev/null || true # fails when none runs
    WINEPREFIX=$prefix /usr/lib/wine/wineserver -w
    for attempt in $(seq 10); do
        rm -rf "$prefix" 2>/dev/null && break
        sleep 0.5
    done
    [ ! -e "$prefix" ] || { log "could not remove the Wine prefix $prefix"; exit 1; }
done

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=beam-deflection-$version-win64
stage=$build/$name
log "packing $name"
rm -rf "$stage"
mkdir -p "$stage/licenses/qt" "$stage/licenses/fonts"
x86_64-w64-mingw32-strip -o "$stage/beam-deflection.exe" "$build/beam-deflection.exe"
# Licences, with Windows line ends so that Notepad shows them right.
crlf() { sed 's/\r*$/\r/' "$1" >"$2"; }
crlf "$source/LICENSE" "$stage/LICENSE.txt"
sed "s/@VERSION@/$version/" "$here/README-windows.txt" >"$build/README.txt"
crlf "$build/README.txt" "$stage/README.txt"
# Qt's LGPL, and the GPL whose terms it builds on.
for licence in LGPL-3.0-only GPL-3.0-only; do
    crlf "$qt/licenses/$licence.txt" "$stage/licenses/qt/$licence.txt"
done
crlf "$qt/licenses/debian-copyright" "$stage/licenses/qt/copyright.txt"
# The third-party code inside Qt Core, Gui and Widgets as this build links them.
for part in zlib pcre2 freetype harfbuzz-ng libpng double-conversion md4c easing icc sha3 rfc6234 tinycbor blake2; do
    [ -n "$(find "$qt/licenses/3rdparty/$part" -type f 2>/dev/null)" ] ||
        { log "Qt in $qt carries no licence of its bundled $part"; exit 1; }
    (cd "$qt/licenses/3rdparty" && find "$part" -type f) | while read -r file; do
        name=$file
        [[ $(basename "$file") == *.* ]] || name=$file.txt
        mkdir -p "$(dirname "$stage/licenses/qt/3rdparty/$name")"
        crlf "$qt/licenses/3rdparty/$file" "$stage/licenses/qt/3rdparty/$name"
    done
done
crlf /usr/share/doc/fonts-noto-core/copyright "$stage/licenses/fonts/Noto-OFL.txt"

rm -f "$build/$name.zip"
(cd "$build" && cmake -E tar cf "$name.zip" --format=zip "$name")

makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DICON="$here/beam-deflection.ico" \
    -DOUTFILE="$build/$name-setup.exe" "$here/installer.nsi"

log "installing silently under Wine, then uninstalling"
"$here/wine-run" "$build/$name-setup.exe" /S
installed=$WINEPREFIX/drive_c/Program\ Files/Beam\ Deflection
for file in beam-deflection.exe uninstall.exe LICENSE.txt; do
    [ -f "$installed/$file" ] || { log "the installer did not write $file"; exit 1; }
done
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Beam Deflection.lnk"
[ -f "$start_menu" ] ||
    { log "the installer made no Start-menu entry"; exit 1; }
# The uninstaller runs from a copy of itself in the temporary folder, after this one returns.
"$here/wine-run" "$installed/uninstall.exe" /S
for _ in $(seq 60); do [ -e "$installed" ] || break; sleep 0.5; done
[ ! -e "$installed" ] || { log "the uninstaller left $(ls "$installed")"; exit 1; }
[ ! -e "$start_menu" ] || { log "the uninstaller left the Start-menu entry"; exit 1; }

ls -l "$build/$name.zip" "$build/$name-setup.exe" "$stage/beam-deflection.exe"
