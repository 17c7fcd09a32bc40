# Shared by ./play and ./check, which source it from the top of the checkout.

# Prints the packages of the given commands, one a line.
packages_for() {
    local command
    for command in "$@"; do
        awk -v command="$command" '$1 == command { for (i = 2; i <= NF; i++) print $i }' packages.txt
    done
}

as_root() {
    if ((EUID == 0)); then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "Please install them as root, then run this again." >&2
        exit 1
    fi
}

install_packages() {
    local package missing=()
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "Vanteris needs this system's equivalents of these Debian packages:" $(packages_for "$@")
        return
    fi
    for package in $(packages_for "$@"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing the missing packages: ${missing[*]}"
    # One unreachable source must not stop an installation that the others can serve.
    as_root apt-get update -qq || true
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [CMAKE OPTION...]
build() {
    cmake --preset "$1" --log-level=WARNING "${@:3}" >/dev/null
    cmake --build "$2"
}
