#!/usr/bin/env bash
# Builds Quorina for the browser and serves it on this machine.
#   scripts/web.sh               build into build-web/site/ and serve it on
#                                http://127.0.0.1:8765/ (PORT to change)
#   scripts/web.sh --build-only  build, do not serve
#   --wasm-build DIR             take the browser shell from a WebAssembly
#                                build already configured in DIR (emcmake cmake),
#                                as the test command does, rather than build-web/wasm
# build-web/site/ is a folder of static files that any web server can serve;
# build-web/quorina.html is the same program in one file, to open from a USB stick.
set -euo pipefail
cd "$(dirname "$0")/.."
wasm=
serve=1
while [ $# -gt 0 ]; do
  case $1 in
    --build-only) serve= ;;
    --wasm-build) wasm=${2:?--wasm-build needs a folder}; shift ;;
    *) echo "usage: scripts/web.sh [--build-only] [--wasm-build DIR]" >&2; exit 2 ;;
  esac
  shift
done
source scripts/deps.sh
quorina_install_deps

build=build-web
site=$build/site
web=src/shells/web

# Debian's emscripten finds its JavaScript helpers (acorn) where Debian keeps
# node modules, which a node from elsewhere does not search.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"

if [ -z "$wasm" ]; then
  wasm=$build/wasm
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  emcmake cmake -S . -B "$wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORINA_BUILD_TESTS=OFF \
    -DQUORINA_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
fi
cmake --build "$wasm" --target quorina_web quorina_web_single

rm -rf "$site"
mkdir -p "$site/js" "$site/assets" "$site/suoni" "$site/fonts"
cp "$web"/page/index.html "$web"/page/quorina.css "$web"/page/manifest.webmanifest "$web"/page/service-worker.js "$site/"
cp "$web"/page/js/*.js "$site/js/"
# Every module of the page asked for with the page, rather than each as the one importing it arrives.
modules=$(cd "$site" && for module in js/*.js; do printf '<link rel="modulepreload" href="%s">\\n' "$module"; done)
sed -i "s|^<link rel=\"modulepreload\" href=\"quorina.mjs\">$|&\n${modules%\\n}|" "$site/index.html"
cp "$wasm/src/shells/web/quorina.mjs" "$wasm/src/shells/web/quorina.wasm" "$site/"
cp assets/*.svg "$site/assets/"
cp suoni/*.wav "$site/suoni/"
# The design's fonts: Liberation Sans from fonts-liberation, cut down to the
# characters Italian text needs and renamed as its licence asks of a changed
# copy, with the licence beside them.
for face in Regular Bold; do
  /usr/bin/python3 "$web/tools/subset_font.py" "/usr/share/fonts/truetype/liberation/LiberationSans-$face.ttf" \
    "$site/fonts/QuorinaSans-$face.ttf" "Quorina Sans"
  woff2_compress "$site/fonts/QuorinaSans-$face.ttf" >/dev/null 2>&1
  rm "$site/fonts/QuorinaSans-$face.ttf"
done
{
  echo "QuorinaSans-Regular.woff2 and QuorinaSans-Bold.woff2 are Liberation Sans 1.07 (Debian's"
  echo "fonts-liberation) with only Latin characters kept, renamed. Its licence follows."
  echo
  cat /usr/share/doc/fonts-liberation/copyright
} >"$site/fonts/LICENSE.txt"
# The list of files the service worker keeps for working offline.
(cd "$site" && find . -type f ! -name service-worker.js | sed 's|^\./||' | sort) |
  node "$web/tools/offline_list.mjs" "$site/service-worker.js"
# Compressed copies, as web servers send them.
find "$site" -type f \( -name '*.html' -o -name '*.css' -o -name '*.js' -o -name '*.mjs' -o -name '*.wasm' \
  -o -name '*.svg' -o -name '*.wav' -o -name '*.webmanifest' -o -name '*.txt' \) -exec gzip -9 -n -k -f {} +

node "$web/tools/single_file.mjs" "$site" "$wasm/src/shells/web/quorina-single.mjs" "$build/quorina.html"

[ -z "$serve" ] && exit 0
exec node "$web/tools/serve.mjs" "$site" "${PORT:-8765}"
