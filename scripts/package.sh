#!/usr/bin/env bash
# Builds Skelmar for release and writes, in dist/:
#   skelmar_<version>_amd64.deb   this machine's Debian package (build-package/)
#   skelmar_<version>_arm64.deb   the same for 64-bit ARM (a Raspberry Pi),
#                                 cross-built against the arm64 Qt that
#                                 multiarch installs (build-package-arm64/)
#   skelmar-web_<version>.tar.gz  the browser edition's site (scripts/web.sh)
#   skelmar-<version>-windows-x86_64.zip, skelmar-<version>-setup.exe
#                                 the Windows programs (scripts/windows.sh) as
#                                 a zip and as an installer (NSIS)
# Each Debian package comes from the install rules that `cmake --install`
# uses. Prints the site's path, the Windows zip's and installer's, the arm64
# package's, then this machine's package's path last.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh package scripts/package.sh
scripts/deps.sh arm64 scripts/package.sh
scripts/deps.sh windows scripts/package.sh

# The package preset (ci-package with SKELMAR_CI=1: warnings as errors).
preset=package
[ "${SKELMAR_CI:-}" != 1 ] || preset=ci-package

mkdir -p dist
# deb ARCH BUILD_DIR [CMAKE ARGS]: a release build in BUILD_DIR, packaged by
# CPack, moved to dist/; prints the package's path.
deb() {
    local arch=$1 dir=$2
    shift 2
    # Debian's hardening flags for that machine (stack protector, fortified
    # functions, PIE, full RELRO and immediate binding, and arm64's branch
    # protection).
    local flags=(env DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-architecture -a "$arch" -c
                 dpkg-buildflags --get)
    local cxxflags ldflags
    cxxflags="$("${flags[@]}" CPPFLAGS) $("${flags[@]}" CXXFLAGS)"
    ldflags="$("${flags[@]}" LDFLAGS)"
    cmake --preset "$preset" -B "$dir" "$@" \
        "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" >/dev/null
    cmake --build "$dir" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >&2
    rm -rf "$dir/cpack"
    (cd "$dir" && cpack -G DEB >/dev/null)
    local made
    made=$(find "$dir/cpack" -maxdepth 1 -name "skelmar_*_$arch.deb" -print -quit)
    [ -n "$made" ] || { echo "package.sh: cpack wrote no $arch package" >&2; exit 1; }
    rm -f dist/skelmar_*_"$arch".deb
    mv "$made" dist/
    echo "dist/$(basename "$made")"
}

native=$(deb "$(dpkg --print-architecture)" build-package)
# Qt's code generators are this machine's (QT_HOST_PATH); none of this
# machine's libraries may stand in for an arm64 one; dpkg-shlibdeps reads the
# arm64 libraries' dependencies from their packages.
arm64=$(DEB_HOST_ARCH=arm64 deb arm64 build-package-arm64 \
    -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DQT_HOST_PATH=/usr \
    "-DCMAKE_IGNORE_PATH=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)")

# The site, as a folder skelmar-web_<version>/ ready to copy to a static host;
# the same bytes from the same sources (sorted names, no owners or times).
version=$(sed -n 's/^project(Skelmar VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
site=$(scripts/web.sh build | tail -n 1)
web="dist/skelmar-web_${version}.tar.gz"
rm -f dist/skelmar-web_*.tar.gz
tar --sort=name --mtime=@0 --owner=0 --group=0 --numeric-owner --mode=go-w,a+rX \
    --transform="s,^site,skelmar-web_${version}," -C "$(dirname "$site")" -cf - site | gzip -9n > "$web"
echo "$web"

# The Windows programs, stripped, with the licence and the README.
rm -f dist/skelmar-*-windows-x86_64.zip dist/skelmar-*-setup.exe
packaging/windows/windows_dist.sh "$version" "$(scripts/windows.sh build | tail -n 1)" dist
echo "$arm64"
echo "$native"
