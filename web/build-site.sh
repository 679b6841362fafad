#!/bin/bash
# Builds the web page's folder: the calculation compiled to WebAssembly, the page (with its
# styles and script inline) and its web-app manifest written from the window's tables by the
# native build's web-page program, the two faces subset to the characters the page shows, the
# icon as PNGs, the service worker that keeps the site for use offline, and a brotli and a gzip
# copy of each file beside it.
#   [CMAKE_FLAGS=...] web/build-site.sh NATIVE_BUILD_DIR WEB_BUILD_DIR [JOBS]
set -euo pipefail
native=$1
out=$2
jobs=${3:-2}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
fonts=/usr/share/fonts/truetype/noto
# Debian's Python, which has the packages installed for it, whatever python3 is first on PATH.
python=/usr/bin/python3
# What a browser downloads, as brotli sends it, at most.
budget=65536

# emscripten's tools run under node and need Debian's node modules, which a node from
# elsewhere does not look for.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

# The module as small as it goes: every byte of it is waited for on a slow network.
cmake -S "$source_dir" --preset web -B "$out/wasm" "-DCMAKE_CXX_FLAGS_MINSIZEREL=-Oz -DNDEBUG" \
    -DCMAKE_EXE_LINKER_FLAGS_MINSIZEREL=-Oz ${CMAKE_FLAGS:-} >/dev/null
cmake --build "$out/wasm" --parallel "$jobs"

site=$out/site
rm -rf "$site"
mkdir -p "$site"
"$native/web/web-page" "$site" "$source_dir/web/page.js"
cp "$out/wasm/web/beam_calc.wasm" "$site/"
icon=$source_dir/packaging/org.structural.BeamDeflection.svg
cp "$icon" "$site/icon.svg"
# The installed app's icons; a palette of 64 colours keeps them small and looks the same.
for size in 192 512; do
    rsvg-convert --width=$size --height=$size "$icon" | "$python" -c 'import sys; from PIL import Image
Image.open(sys.stdin.buffer).quantize(64, method=Image.Quantize.FASTOCTREE).save(sys.argv[1], optimize=True)' \
        "$site/icon-$size.png"
done

# Each face keeps only the glyphs of the page's characters, with the shaping rules that
# browsers apply by default (Persian's joining forms among them).
for face in NotoSans-Bold:noto-sans-bold NotoSansArabic-Bold:noto-sans-arabic-bold; do
    "$python" -m fontTools.subset "$fonts/${face%%:*}.ttf" --text-file="$site/characters.txt" \
        --flavor=woff2 --no-hinting --desubroutinize --output-file="$site/${face##*:}.woff2"
done
rm "$site/characters.txt"

"$python" "$source_dir/web/write-service-worker.py" "$site"

# A WOFF2 face and a PNG are compressed already.
for file in "$site"/*; do
    [[ $file == *.woff2 || $file == *.png ]] && continue
    brotli --force --best --keep "$file"
    gzip --force --best --keep --no-name "$file"
done
# What a browser downloads: each file as brotli sends it, or as it is where it has no copy.
plain=0 sent=0
for file in "$site"/*; do
    [[ $file == *.br || $file == *.gz ]] && continue
    plain=$((plain + $(stat -c %s "$file")))
    [[ -f $file.br ]] && file=$file.br
    sent=$((sent + $(stat -c %s "$file")))
done
echo "Built $site: $plain bytes, $sent with brotli (at most $budget)"
