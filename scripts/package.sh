#!/usr/bin/env bash
# Builds Skelmar for release in build-package/ and writes the Debian package
# dist/skelmar_<version>_<arch>.deb from the install rules that
# `cmake --install` uses, and the browser edition's site as
# dist/skelmar-web_<version>.tar.gz (scripts/web.sh builds it). Prints the
# site's path, then the package's path last.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh package scripts/package.sh

# Debian's hardening flags (stack protector, fortified functions, PIE, full
# RELRO and immediate binding).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
# The package preset (ci-package with SKELMAR_CI=1: warnings as errors).
preset=package
[ "${SKELMAR_CI:-}" != 1 ] || preset=ci-package
cmake --preset "$preset" "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" >/dev/null
cmake --build --preset "$preset" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
rm -rf build-package/cpack
(cd build-package && cpack -G DEB >/dev/null)

mkdir -p dist
deb=$(find build-package/cpack -maxdepth 1 -name 'skelmar_*.deb' -print -quit)
[ -n "$deb" ] || { echo "package.sh: cpack wrote no package" >&2; exit 1; }
rm -f dist/skelmar_*.deb
mv "$deb" dist/

# The site, as a folder skelmar-web_<version>/ ready to copy to a static host;
# the same bytes from the same sources (sorted names, no owners or times).
version=$(sed -n 's/^project(Skelmar VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
site=$(scripts/web.sh build | tail -n 1)
web="dist/skelmar-web_${version}.tar.gz"
rm -f dist/skelmar-web_*.tar.gz
tar --sort=name --mtime=@0 --owner=0 --group=0 --numeric-owner --mode=go-w,a+rX \
    --transform="s,^site,skelmar-web_${version}," -C "$(dirname "$site")" -cf - site | gzip -9n > "$web"
echo "$web"
echo "dist/$(basename "$deb")"
