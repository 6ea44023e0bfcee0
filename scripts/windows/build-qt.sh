#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (Core, Gui, Widgets, Test, the windows platform
# plugin and style) as DLLs from Debian's own source of the Qt that the
# machine has, with Debian's MinGW-w64. The installed Linux Qt gives the host
# tools (moc, rcc, uic), so the versions match. About 1,100 compile steps:
# a quarter of an hour on two cores.
#   build-qt.sh PREFIX WORKDIR
set -euo pipefail
prefix=$1 work=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/sources.sh"
mkdir -p "$work"
cd "$work"
tonquill_unpack_debian_source qt6-base qtbase-src
# With OpenGL off, two lines of the windows plugin use OpenGL names outside
# their guard.
sed -i 's/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' \
    qtbase-src/src/plugins/platforms/windows/qwindowswindow.cpp
# Debian's source has no tablet header, hence tabletevent off.
cmake -S qtbase-src -B build -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_tabletevent=OFF
cmake --build build --parallel
cmake --install build
cp "$here/mingw.cmake" "$prefix/mingw.cmake"
