#!/usr/bin/env bash
# Builds Skelmar for release in build-package/ and writes the Debian package
# dist/skelmar_<version>_<arch>.deb from the install rules that
# `cmake --install` uses. Prints the package's path last.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh package scripts/package.sh

# Debian's hardening flags (stack protector, fortified functions, PIE, full
# RELRO and immediate binding).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DSKELMAR_TESTS=OFF -DSKELMAR_BENCH=OFF \
    "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" >/dev/null
cmake --build build-package -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
rm -rf build-package/cpack
(cd build-package && cpack -G DEB >/dev/null)

mkdir -p dist
deb=$(find build-package/cpack -maxdepth 1 -name 'skelmar_*.deb' -print -quit)
[ -n "$deb" ] || { echo "package.sh: cpack wrote no package" >&2; exit 1; }
rm -f dist/skelmar_*.deb
mv "$deb" dist/
echo "dist/$(basename "$deb")"
