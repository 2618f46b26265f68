# shellcheck shell=bash
# Sourced by the scripts beside it: the one place that installs Debian packages, and the logs of
# what they run.

# new_log NAME: makes a new, empty log file of this run, readable by its user only, and prints its
# path. Another run, or another user's, never writes into it.
new_log() {
    mktemp --suffix=.log "${TMPDIR:-/tmp}/brelquin-$1.XXXXXX"
}

# as_root COMMAND...: runs it as root, through sudo when not root already.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# apt_get ARGUMENT...: apt-get as root, never asking (env: sudo drops the caller's environment).
apt_get() {
    as_root env DEBIAN_FRONTEND=noninteractive apt-get "$@"
}

# quietly MESSAGE COMMAND...: prints "MESSAGE (log: FILE) … done" and sends the command's output to
# FILE, a new one for each call; when the command fails, shows the log's last lines and its path.
quietly() {
    local message=$1 log
    log=$(new_log "$(basename "$0")")
    shift
    printf '%s (log: %s) … ' "$message" "$log"
    if "$@" >"$log" 2>&1 </dev/null; then
        echo 'done'
        return 0
    fi
    echo failed
    tail -n 25 "$log" >&2
    echo "The whole log: $log" >&2
    return 1
}

# ensure_packages PACKAGE...: installs those of the packages that are not installed yet.
ensure_packages() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local count="${#missing[@]} packages"
    [ ${#missing[@]} -eq 1 ] && count="1 package"
    # sudo asks for the password here, before the install's output goes to the log.
    [ "$(id -u)" -eq 0 ] || sudo -v
    quietly "Installing $count" install_missing "${missing[@]}"
}

install_missing() {
    echo "Missing: $*"
    apt_get update && apt_get install -y --no-install-recommends "$@"
}
