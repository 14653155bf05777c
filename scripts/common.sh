# Shared by ./run, ./test and ./bench, which source it from the project's root.

install_packages() {
    local package missing=()
    while read -r package; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done < <(grep -v '^#' packages.txt)
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}" >&2
    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    [ "$(id -u)" -eq 0 ] || as_root=(sudo "${as_root[@]}")
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build FOLDER PRESET TARGET...
build() {
    install_packages
    [ -f "$1/build.ninja" ] || cmake --preset "$2" >&2
    cmake --build --preset "$2" --target "${@:3}" >&2
}
