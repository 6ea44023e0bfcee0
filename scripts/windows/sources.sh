# Sourced by the Windows build and ./test.

# Where Qt for Windows is kept: the prefix that TONQUILL_QT_WINDOWS names, or
# one built once into the cache, outside the checkout, for the Qt version that
# the machine's own Qt has (its moc, rcc and uic are the host tools).
tonquill_windows_qt_prefix() {
    local cache=${TONQUILL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tonquill}
    local version
    version=$(dpkg-query -W -f='${source:Upstream-Version}' qt6-base-dev 2>/dev/null | sed 's/+.*//')
    echo "${TONQUILL_QT_WINDOWS:-$cache/qt-${version:-6}-mingw-x86_64}"
}

# Debian's source packages come from the same archive as its binary packages,
# once a deb-src line names it.
tonquill_enable_debian_sources() {
    if grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ || grep -qs '^deb-src' /etc/apt/sources.list; then
        return 0
    fi
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            "${sudo[@]}" tee /etc/apt/sources.list.d/tonquill-debian-src.sources >/dev/null
    else
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
            "${sudo[@]}" tee /etc/apt/sources.list.d/tonquill-debian-src.list >/dev/null
    fi
    "${sudo[@]}" apt-get update -qq
}

# Unpacks the upstream source of a Debian source package into FOLDER of the
# current folder, once.
tonquill_unpack_debian_source() { # PACKAGE FOLDER
    local package=$1 folder=$2
    [ -d "$folder" ] && return 0
    apt-get source --download-only "$package"
    mkdir "$folder"
    tar -xf "$(ls "${package}"_*.orig.tar.* | grep -v '\.asc$' | head -1)" -C "$folder" --strip-components=1
}
