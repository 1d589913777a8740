#!/usr/bin/env bash
# Builds the Debian package (build-deb/quillory_<version>_<arch>.deb): a stripped Release build with
# Debian's hardening flags, then checks what it installs with desktop-file-validate, appstreamcli and
# lintian. With --try-install it also installs the package on this machine, runs `quillory --version` from
# a user's PATH and removes it again.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUILLORY_DEB_BUILD_DIR:-$root/build-deb}"
try_install=0
[ "${1:-}" = "--try-install" ] && try_install=1
"$root/scripts/install-deps.sh" dpkg-dev fakeroot file lintian desktop-file-utils appstream

# Debian's own compiler and linker flags, as a package build uses, with every hardening feature on
# (fortify, stack protector, PIE, relro and bind-now).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# GCC 12 at -O2 and above warns falsely about std::string's copies (-Wrestrict, GCC bug 105329).
cflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CFLAGS)"
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS) -Wno-restrict"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
launcher=()
command -v ccache > /dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
# Debian keeps games in /usr/games (on every user's PATH); the assets stay in /usr/share/quillory.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUILLORY_BENCH=OFF -DCMAKE_INSTALL_BINDIR=games \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cxxflags" \
  -DCMAKE_EXE_LINKER_FLAGS="$ldflags" "${launcher[@]}" > /dev/null
cmake --build "$build" --target quillory quillory_manual -j"${QUILLORY_JOBS:-8}"
rm -f "$build"/quillory_*.deb
(cd "$build" && cpack -G DEB > /dev/null)
deb="$(ls "$build"/quillory_*.deb)"
echo "package: $deb ($(du -h "$deb" | cut -f1))"
dpkg-deb --info "$deb" | sed -n '/Depends/p'

# What the package installs, checked where it lands.
tree="$build/deb-tree"
rm -rf "$tree"
dpkg-deb -x "$deb" "$tree"
desktop-file-validate "$tree"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$tree"/usr/share/metainfo/*.metainfo.xml
# Errors fail the build; the warnings and notes left are listed in the README.
lintian --fail-on error --display-info --tag-display-limit 0 "$deb"

if [ "$try_install" = 1 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO dpkg -i "$deb"
  # As a player runs it: a login shell's PATH, which holds /usr/games for every user but root.
  saves="$(mktemp -d)"
  chmod 777 "$saves"
  su -s /bin/sh -l nobody -c "cd / && command -v quillory && quillory --version &&
    quillory --headless --frames 120 --data-dir '$saves' | head -n 1" 2> /dev/null
  rm -rf "$saves"
  $SUDO dpkg -r quillory
  if dpkg-query -W -f='${Status}' quillory 2> /dev/null | grep -q "ok installed" || [ -e /usr/games/quillory ] ||
    [ -e /usr/share/quillory ]; then
    echo "quillory is still there after dpkg -r" >&2
    exit 1
  fi
  echo "installed, ran from PATH and removed"
fi
