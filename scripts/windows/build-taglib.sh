#!/usr/bin/env bash
# Builds TagLib for 64-bit Windows from Debian's source of it, with Debian's
# security fix for damaged WAV files, as one DLL (libtag.dll) that the encode
# helper loads: TagLib is under the LGPL, so it is linked dynamically, as on
# Linux. Without zlib: only compressed ID3v2 frames need it, which no WAV
# writer makes, and an unreadable frame is left out like any damaged one.
#   build-taglib.sh PREFIX WORKDIR
set -euo pipefail
prefix=$1 work=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/sources.sh"
mkdir -p "$work"
cd "$work"
tonquill_unpack_debian_source taglib taglib-src
if [ ! -f taglib-src/.security-fixes-applied ]; then
    tar -xf "$(ls taglib_*.debian.tar.* | head -1)" debian/patches
    for fix in debian/patches/CVE-*.patch; do
        patch -d taglib-src -p1 --forward --quiet <"$fix"
    done
    touch taglib-src/.security-fixes-applied
fi
cmake -S taglib-src -B taglib-build -G Ninja -DCMAKE_TOOLCHAIN_FILE="$here/mingw.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON -DWITH_ZLIB=OFF -DBUILD_TESTING=OFF \
    -DBUILD_EXAMPLES=OFF -DBUILD_BINDINGS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
cmake --build taglib-build >/dev/null
cmake --install taglib-build >/dev/null
