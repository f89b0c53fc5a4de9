# Shared by ./play and ./check, which run it from the top of the checkout.

# Prints the packages of the list that are not installed; with "full", those of ./check --full too.
missing_packages() {
    local installed entry group
    installed=" $(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { printf "%s ", $2 }')"
    while read -r entry group; do
        [[ -z $entry || $entry == \#* || ($group == "[full]" && ${1:-} != full) ]] && continue
        [[ $entry == *:* ]] && command -v "${entry#*:}" >/dev/null && continue
        [[ $installed == *" ${entry%:*} "* ]] || echo "${entry%:*}"
    done <tools/setup/packages.txt
}

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        [[ -d build ]] || echo "This is not Debian: install what tools/setup/packages.txt lists yourself." >&2
        return
    fi
    local missing as_root=()
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing with ${as_root[*]:+sudo }apt-get: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

install_figures() {
    [[ assets/node_modules/.package-lock.json -nt assets/package-lock.json ]] && return
    echo "Installing the figures for the card art with npm"
    (cd assets && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
}

prepare() {
    install_packages "$@"
    install_figures
}

# One compiler for each core, as far as the memory allows.
job_count() {
    local by_memory
    by_memory=$(awk '/^MemTotal/ { print int($2 / 1500000) + 1 }' /proc/meminfo)
    echo $((by_memory < $(nproc) ? by_memory : $(nproc)))
}
