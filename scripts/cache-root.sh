# Sourced by the build scripts: sets cache_root, the folder outside the clone for what outlives a clone
# (the compiler cache, the libraries built for the web), so every clone and CI run on this machine shares
# it: $QUILLORY_CACHE_DIR, else /var/cache/quillory where we may write, else ~/.cache/quillory.
if [ -n "${QUILLORY_CACHE_DIR:-}" ]; then
  cache_root=$QUILLORY_CACHE_DIR
elif [ -w /var/cache ]; then
  cache_root=/var/cache/quillory
else
  cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/quillory
fi
mkdir -p "$cache_root"

# The compiler cache there too, where the machine has ccache: with the clone as base folder, another
# clone's objects are hits. Returns 1 without ccache.
use_ccache() {
  command -v ccache >/dev/null || return 1
  export CCACHE_DIR=${CCACHE_DIR:-$cache_root/ccache} CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=1
}
