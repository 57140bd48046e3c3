# shellcheck shell=bash
# Installing and building, for the other scripts to source.

# A need is a Debian package. In PACKAGE:COMMAND, that command meets the need wherever it came from.
# shellcheck disable=SC2034
game_needs=(g++:c++ make:make cmake:cmake qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core)

cores=$(getconf _NPROCESSORS_ONLN)

has() {
    command -v "$1" >/dev/null
}

is_met() {
    if [[ $1 == *:* ]]; then
        has "${1#*:}"
    elif has apt-get; then
        [[ $(dpkg-query --status "$1" 2>/dev/null) == *" ok installed"* ]]
    fi # Without apt there is no asking after a library. CMake names those that it cannot find.
}

# require NEED...: installs what is missing, or names it and fails where that cannot be done.
require() {
    local need missing=() as_root=(env)
    for need in "$@"; do
        is_met "$need" || missing+=("${need%:*}")
    done
    ((${#missing[@]} > 0)) || return 0

    ((EUID == 0)) || as_root=(sudo env)
    if ! has apt-get || ! has "${as_root[0]}"; then
        echo "Please install these first: ${missing[*]}" >&2
        return 1
    fi
    echo "Installing missing packages: ${missing[*]}"
    # One broken source fails the update, yet the others may have all that is missing.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --no-install-recommends "${missing[@]}"
}

# build PRESET
build() {
    cmake --preset "$1" >/dev/null
    cmake --build "build/$1" --parallel "$cores"
}
