# Shared by the scripts beside this file; leaves the shell in the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# install_packages GROUP...: installs what is missing of those groups of packages.txt.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system: assuming that the packages of scripts/packages.txt are installed." >&2
        return
    fi
    local group package missing=() sudo=()
    for group in "$@"; do
        for package in $(sed -n "s/^$group //p" scripts/packages.txt); do
            dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: configures, then builds those targets, or all.
build() {
    local preset=$1
    shift
    cmake --preset "$preset" -DBUILD_TESTING="${BUILD_TESTING:-ON}" --log-level=WARNING
    cmake --build --preset "$preset" --target "${@:-all}"
}
