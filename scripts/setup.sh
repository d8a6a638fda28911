# What scripts/play and scripts/test share. To be sourced, not run.

root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)

# Installs what is missing of the named sections of packages.txt.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install what scripts/packages.txt lists yourself."
        return
    fi

    local section package installed missing=()
    installed=$(installed_packages)
    for section in "$@"; do
        for package in $(sed -n "/^\[$section\]/,/^\$/{/^[a-z]/p}" "$root/scripts/packages.txt"); do
            grep -qxF -- "$package" <<<"$installed" || missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=120)
    ((EUID == 0)) || apt=(sudo "${apt[@]}")
    # One unreachable source should not stop an installation that the others can serve.
    "${apt[@]}" update </dev/null || true
    "${apt[@]}" install --yes --no-install-recommends "${missing[@]}" </dev/null
}

# With the names that they provide: pkg-config, for one, may have come as part of another.
installed_packages() {
    dpkg-query --show --showformat='${db:Status-Status} ${Package} ${Provides}\n' |
        sed -n 's/^installed //p' | tr -s ', ' '\n'
}
