#!/usr/bin/env bash
# Builds the game for the browser into build-web/page/ (quillory.html and its files), from Debian's
# packages only: emscripten, and SDL2, SDL2_ttf, SDL2_mixer, FreeType, libpng and zlib built from Debian's
# source packages. Serve the page with scripts/serve-web.sh. Downloads nothing but Debian packages.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build-web
prefix=$out/deps    # the web builds of the libraries
jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))
# Debian's emscripten runs its JavaScript tools on node with Debian's node modules (node-acorn).
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"

packages=(emscripten cmake make dpkg-dev libglm-dev nlohmann-json3-dev libstb-dev fonts-dejavu-core optipng)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Source packages need a deb-src entry: the machine's own Debian entry gets one, naming the same mirror.
have_sources() {
  grep -Eqs '^Types:.*deb-src' /etc/apt/sources.list.d/*.sources || grep -Eqs '^deb-src ' /etc/apt/sources.list \
    /etc/apt/sources.list.d/*.list
}
if ! have_sources; then
  echo "adding deb-src beside the machine's Debian deb entries"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] && grep -q 'debian' "$f" && $SUDO sed -i 's/^Types: deb$/Types: deb deb-src/' "$f"
  done
  if [ -f /etc/apt/sources.list ]; then
    $SUDO sed -i -E '/^deb .*debian/{p;s/^deb /deb-src /}' /etc/apt/sources.list
  fi
  $SUDO apt-get update -qq
fi

# A source package, fetched once into build-web/src; sets dir to its folder.
fetch_source() {  # package, folder glob
  mkdir -p "$out/src"
  dir=$(ls -d "$out/src"/$2 2>/dev/null | head -n1 || true)
  if [ -z "$dir" ]; then
    # The security suite may list a newer version whose source is not on the mirror: then the release's.
    (cd "$out/src" && { apt-get source -qq "$1" >/dev/null 2>&1 ||
      apt-get source -qq "$1/$(. /etc/os-release && echo "$VERSION_CODENAME")" >/dev/null; })
    dir=$(ls -d "$out/src"/$2 | head -n1)
  fi
}

# One source package, built once into $prefix with its CMake build.
build_source() {  # package, folder glob, library it makes, cmake options...
  local package=$1 folder=$2 library=$3
  shift 3
  [ -f "$prefix/lib/$library" ] && return 0
  fetch_source "$package" "$folder"
  echo "building $package for the web from $(basename "$dir")"
  rm -rf "$out/build-$package"
  emcmake cmake -S "$dir" -B "$out/build-$package" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" >/dev/null
  cmake --build "$out/build-$package" -j"$jobs" >/dev/null
  cmake --install "$out/build-$package" >/dev/null
}
# zlib's own configure: the Debian source has no Windows files, which its CMake build asks for.
if [ ! -f "$prefix/lib/libz.a" ]; then
  fetch_source zlib 'zlib-1*'
  echo "building zlib for the web from $(basename "$dir")"
  rm -rf "$out/build-zlib" && cp -r "$dir" "$out/build-zlib"
  (cd "$out/build-zlib" && emconfigure ./configure --static --prefix="$prefix" >/dev/null &&
    emmake make -j"$jobs" libz.a >/dev/null && make install >/dev/null)
fi
build_source libsdl2 'libsdl2-2*' libSDL2.a -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
# FreeType on our zlib: its own copy would clash with it at link time.
build_source freetype 'freetype-2*' libfreetype.a -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix" -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build_source libsdl2-ttf 'libsdl2-ttf-2*' libSDL2_ttf.a -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
  -DSDL2TTF_HARFBUZZ=OFF
# The game's sounds are WAV made in memory: SDL2_mixer needs no codec library.
build_source libsdl2-mixer 'libsdl2-mixer-2*' libSDL2_mixer.a -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=ON
build_source libpng1.6 'libpng1.6-1*' libpng.a -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_ROOT="$prefix"

emcmake cmake -S . -B "$out/game" -DCMAKE_BUILD_TYPE=Release -DQUILLORY_WEB_PREFIX="$prefix" \
  -DQUILLORY_PAGE_DIR="$out/page" -DQUILLORY_BARE_DIR="$out/bare-page" >/dev/null
cmake --build "$out/game" -j"$jobs" --target quillory_page quillory_bare
echo "page: $out/page/ (serve it with scripts/serve-web.sh)"
