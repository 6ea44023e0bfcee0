# Shared by ./run and ./test: install what is missing, then configure and build.
# Sourced, not run.

TONQUILL_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-l10n-tools qt6-translations-l10n libxcb1-dev libtag1-dev lame
    fonts-liberation)

tonquill_install_missing() {
    local missing=()
    for package in "${TONQUILL_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

tonquill_build() {
    local build_dir=$1 build_type=$2
    shift 2
    cmake -S "$TONQUILL_ROOT" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" "$@" >/dev/null
    cmake --build "$build_dir" --parallel
}
