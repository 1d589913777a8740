#!/usr/bin/env bash
# Builds the game for the browser into build-web/page/ (quillory.html and its files), from Debian's
# packages only: emscripten, and SDL2, SDL2_ttf, SDL2_mixer, FreeType, libpng and zlib built from Debian's
# source packages. Serve the page with scripts/serve-web.sh. Downloads nothing but Debian packages.
#
# The libraries built for the web are kept outside the clone (scripts/cache-root.sh says where), one build
# per key: the source package versions, the emscripten version and the build recipe below. The source
# packages are fetched with an apt configuration of our own in that folder; the machine's apt sources are
# left as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build-web
jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))
# Debian's emscripten runs its JavaScript tools on node with Debian's node modules (node-acorn).
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# The game's build runs emcc's clang through ccache (below); ccache in front of emcc itself, as CMake's
# launcher, would not know that compiler.
unset CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER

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

source scripts/cache-root.sh
cache=$cache_root/web
mkdir -p "$cache/src"
# One run at a time fetches and builds; another waits, then finds the work done. Under the lock, any
# half-made folder is left over from a run that was stopped.
exec 9>"$cache/lock"
flock 9
rm -rf "$cache"/.build-* "$cache"/src/.fetch-*

# Our own apt configuration: deb-src entries for the mirrors, suites and keys of the machine's Debian deb
# entries, with lists and caches of their own.
apt_dir=$cache/apt
apt_opts=(-o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts="$apt_dir/sources.list.d"
          -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache")
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
machine_sources() {
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    awk '
      function flush(  n, m, i, j, u, s, opt) {
        if (types ~ /(^| )deb( |$)/ && uris ~ /debian/ && tolower(enabled) != "no") {
          n = split(uris, u, " "); m = split(suites, s, " ")
          opt = key ~ /^\// ? "[signed-by=" key "] " : ""
          for (i = 1; i <= n; i++) for (j = 1; j <= m; j++) print "deb-src " opt u[i] " " s[j] " " comps
        }
        types = uris = suites = comps = key = enabled = ""
      }
      /^[[:space:]]*$/ { flush(); next }
      /^#/ { next }
      { field = tolower($1); value = $0; sub(/^[^:]*:[[:space:]]*/, "", value) }
      field == "types:" { types = value } field == "uris:" { uris = value } field == "suites:" { suites = value }
      field == "components:" { comps = value } field == "signed-by:" { key = value }
      field == "enabled:" { enabled = value }
      END { flush() }' "$f"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$f" ] && sed -nE 's/^deb[[:space:]]+(.*debian.*)$/deb-src \1/p' "$f"
  done
  return 0
}
machine_sources | sort -u >"$apt_dir/sources.list.new"
if [ ! -s "$apt_dir/sources.list.new" ]; then
  # No Debian entry to follow: Debian's own mirror.
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  printf '%s\n' "deb-src http://deb.debian.org/debian $codename main" \
    "deb-src http://deb.debian.org/debian $codename-updates main" \
    "deb-src http://deb.debian.org/debian-security $codename-security main" >"$apt_dir/sources.list.new"
fi
# The lists are read again when the entries change and once a day, so a new security upload is seen.
if ! cmp -s "$apt_dir/sources.list.new" "$apt_dir/sources.list" ||
   [ -z "$(find "$apt_dir/updated" -mmin -1440 2>/dev/null)" ]; then
  mv "$apt_dir/sources.list.new" "$apt_dir/sources.list"
  rm -f "$apt_dir/updated"
  echo "reading the source package lists into $apt_dir"
  apt-get "${apt_opts[@]}" update -qq
  touch "$apt_dir/updated"
else
  rm "$apt_dir/sources.list.new"
fi

# The version `apt-get source` would fetch, read from the .dsc it names.
source_version() {  # package
  apt-get "${apt_opts[@]}" source --print-uris -qq "$1" 2>/dev/null |
    sed -nE "s/^'[^']*' ${1//./\\.}_([^ ]+)\.dsc .*/\1/p" | head -n1
}
# A source package, fetched once for the version the lists name into its own folder, moved in whole; sets
# dir to its source tree. What was fetched in the end is named by the .dsc beside it.
fetch_source() {  # package
  local base=$cache/src/$1_${versions[$1]} tmp
  if [ ! -d "$base" ]; then
    tmp=$(mktemp -d "$cache/src/.fetch-XXXXXX")
    # apt downloads as its own user where it can.
    [ "$(id -u)" -ne 0 ] || ! id _apt >/dev/null 2>&1 || chown _apt "$tmp"
    # A suite may list a version whose source has left the mirror: then the release's.
    (cd "$tmp" && { apt-get "${apt_opts[@]}" source -qq "$1" >/dev/null 2>&1 ||
      apt-get "${apt_opts[@]}" source -qq "$1/$(. /etc/os-release && echo "$VERSION_CODENAME")" >/dev/null; })
    mv -T "$tmp" "$base"
  fi
  dir=$(find "$base" -mindepth 1 -maxdepth 1 -type d | head -n1)
  echo "building $1 for the web from $(basename "$dir")"
  find "$base" -maxdepth 1 -name "*.dsc" -printf "%f\n" >>"$stage/sources"
}

# The build recipe; its text is part of the cache key, so a changed option builds afresh. $stage is the
# prefix being filled, $work the folder for the libraries' build trees.
build_source() {  # package, cmake options...
  local package=$1
  shift
  fetch_source "$package"
  emcmake cmake -S "$dir" -B "$work/build-$package" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$stage" -DCMAKE_PREFIX_PATH="$stage" -DCMAKE_FIND_ROOT_PATH="$stage" "$@" >/dev/null
  cmake --build "$work/build-$package" -j"$jobs" >/dev/null
  cmake --install "$work/build-$package" >/dev/null
}
build_all() {
  # zlib's own configure: the Debian source has no Windows files, which its CMake build asks for.
  fetch_source zlib
  cp -r "$dir" "$work/build-zlib"
  (cd "$work/build-zlib" && emconfigure ./configure --static --prefix="$stage" >/dev/null &&
    emmake make -j"$jobs" libz.a >/dev/null && make install >/dev/null)
  build_source libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  # FreeType on our zlib: its own copy would clash with it at link time.
  build_source freetype -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$stage" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  build_source libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
  # The game's sounds are WAV made in memory: SDL2_mixer needs no codec library.
  build_source libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=ON
  build_source libpng1.6 -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_ROOT="$stage"
}
libraries=(libz.a libSDL2.a libfreetype.a libSDL2_ttf.a libSDL2_mixer.a libpng16.a)

declare -A versions
manifest="emscripten $(dpkg-query -W -f='${Version}' emscripten)"
for p in zlib libsdl2 freetype libsdl2-ttf libsdl2-mixer libpng1.6; do
  versions[$p]=$(source_version "$p")
  [ -n "${versions[$p]}" ] || { echo "scripts/web.sh: no source package $p in $apt_dir/sources.list" >&2; exit 1; }
  manifest+=$'\n'"$p ${versions[$p]}"
done
manifest+=$'\n'"$(declare -f fetch_source build_source build_all)"
key=$(sha256sum <<<"$manifest" | cut -c1-16)
prefix=$cache/deps-$key

# A build is used only whole and only for its own key; anything else is built again.
complete() {
  [ "$(cat "$prefix/manifest" 2>/dev/null)" = "$manifest" ] || return 1
  local library
  for library in "${libraries[@]}"; do [ -f "$prefix/lib/$library" ] || return 1; done
}
if complete; then
  echo "web libraries: $prefix (cached)"
else
  rm -rf "$prefix"
  work=$(mktemp -d "$cache/.build-XXXXXX")
  stage=$work/deps
  mkdir "$stage"
  build_all
  printf '%s\n' "$manifest" >"$stage/manifest"
  mv -T "$stage" "$prefix"
  rm -rf "$work"
  complete || { echo "scripts/web.sh: the web libraries in $prefix are incomplete" >&2; exit 1; }
  echo "web libraries: $prefix (built)"
fi
flock -u 9

if use_ccache; then export EM_COMPILER_WRAPPER=ccache; fi
emcmake cmake -S . -B "$out/game" -DCMAKE_BUILD_TYPE=Release -DQUILLORY_WEB_PREFIX="$prefix" \
  -DQUILLORY_PAGE_DIR="$out/page" -DQUILLORY_BARE_DIR="$out/bare-page" -DQUILLORY_WERROR="${QUILLORY_WERROR:-OFF}" >/dev/null
cmake --build "$out/game" -j"$jobs" --target quillory_page quillory_bare
echo "page: $out/page/ (serve it with scripts/serve-web.sh)"
