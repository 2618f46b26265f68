# shellcheck shell=bash
# Sourced by the scripts beside it: the one place that installs Debian packages and lists them,
# the logs of what they run, and what makes the release artefacts the same bytes in every build.

# The Debian packages that each script needs, all in this one place. Every script installs its
# own list (nothing when it is there already); scripts/test installs every list of the steps it
# runs at once, before the first, so that a run asks for a password once and then never waits.
# shellcheck disable=SC2034 # the lists are read by the scripts that source this one
# What building and testing the Linux program needs (scripts/setup). clang-format: for
# scripts/check-format. xvfb and x11-utils: a test places the window on a virtual X display whose
# work area it sets. qt6-base-private-dev: a test program makes the window system's close requests
# through Qt's platform interface. dpkg-dev (dpkg-shlibdeps) and file: the Debian package's library
# dependencies. libxml2-utils: the installed metainfo's release is read with xmllint. dbus-daemon:
# the tests of the hold on a session end start a private bus. libxcb1-dev: the program asks its X
# connection whether the display is still there.
linux_packages=(cmake make g++ pkg-config qt6-base-dev qt6-translations-l10n libgl-dev
    fonts-noto-cjk fonts-arphic-ukai fonts-arphic-uming libgtest-dev xvfb xauth x11-utils
    qt6-base-private-dev desktop-file-utils appstream dpkg-dev file libxml2-utils clang-format
    dbus-daemon libxcb1-dev)
# clang-tidy and lintian: the checks of the sources and of the Debian package (scripts/test).
check_packages=(clang-tidy lintian)
# The cross build of the Windows program, its packages and its test bundle
# (scripts/windows-package); python3 draws the installer's artwork; googletest's sources are built
# with the cross compiler for the test programs.
windows_package_packages=(cmake make g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 nsis zip
    python3 googletest)
# The Windows suite under Wine (scripts/windows-test, tests/windows/check_installer.sh):
# googletest's sources, built with the cross compiler; xvfb and xauth give the windows a display;
# the CJK fonts stand in for 宋体, 楷体 and 黑体; icoutils reads resources out of an .exe,
# libxml2-utils queries the manifest.
windows_test_packages=("${windows_package_packages[@]}" wine64 xvfb xauth
    fonts-noto-cjk fonts-arphic-ukai fonts-arphic-uming icoutils libxml2-utils unzip)
# The rebuild in a second clone that scripts/test compares the release artefacts with.
release_check_packages=(git)
# Everything scripts/test runs, once.
test_packages=("${linux_packages[@]}" "${check_packages[@]}" "${windows_test_packages[@]}"
    "${release_check_packages[@]}")

# project_version BUILD: the version that project() in CMakeLists.txt gives, as the configured
# build folder BUILD holds it; the one source of the version for the release's file names.
project_version() {
    sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt"
}

# new_log NAME: makes a new, empty log file of this run, readable by its user only, and prints its
# path. Another run, or another user's, never writes into it.
new_log() {
    mktemp --suffix=.log "${TMPDIR:-/tmp}/brelquin-$1.XXXXXX"
}

# as_root COMMAND...: runs it as root, through sudo when not root already.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# apt_get ARGUMENT...: apt-get as root, never asking, in English whatever the locale (its summary
# is read below), waiting for another install's lock instead of failing (env: sudo drops the
# caller's environment).
apt_get() {
    as_root env DEBIAN_FRONTEND=noninteractive LC_ALL=C \
        apt-get -o DPkg::Lock::Timeout=300 "$@"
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

# without_escapes: Wine's console draws with terminal escapes even into a pipe; the logs and the
# account do without.
without_escapes() {
    sed -u -e 's/\x1b\[[0-9;?]*[A-Za-z]//g' -e 's/\x1b\][^\x07]*\x07//g' -e 's/\r$//'
}

# brief_account: the short account that scripts/test shows of a step's output. It leaves out
# build progress, ctest's line per test that passed or was skipped (the skipped ones are listed
# again at the end), passed checks; whatever is not known to be routine (errors, failed tests with
# their output, closing lines) stays in. In ctest's closing lists, the value of a parameterised
# test goes: its name says the case.
brief_account() {
    local routine='^\[ *[0-9]+%\] |^Consolidate compiler generated dependencies|^ *Start +[0-9]+: '
    routine+='|^ *[0-9]+/[0-9]+ Test +#[0-9]+: .*( Passed|\*\*\*Skipped) +[0-9.]+ sec$|^ok  |^$'
    routine+='|^Internal ctest changing into directory: |^Label Time Summary:'
    routine+='|^[a-z]+ += +[0-9.]+ sec\*proc|^Running main\(\) from '
    { grep --line-buffered -v -E "$routine" || true; } |
        sed -u -E 's/^(\s+[0-9]+ - [^ ]+)  # GetParam\(\) = .*( \([A-Za-z ]+\))$/\1\2/'
}

# missing_packages PACKAGE...: those of the packages that are not installed, one a line, each once
# (the lists of scripts/test share some), in the order given.
missing_packages() {
    local p seen=" "
    for p in "$@"; do
        [[ $seen == *" $p "* ]] && continue
        seen+="$p "
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
    done
}

# ensure_packages PACKAGE...: installs those of the packages that are not installed yet: names
# them, asks for the password when sudo needs one, then says how many packages that really is
# with what they pull in, and how large, then a line for each stage of apt's own progress.
ensure_packages() {
    local missing log
    mapfile -t missing < <(missing_packages "$@")
    [ ${#missing[@]} -eq 0 ] && return 0
    log=$(new_log "$(basename "$0")")
    echo "Missing $(packages ${#missing[@]}): ${missing[*]} (log: $log)"
    root_within_reach "${missing[@]}" || return 1

    printf '  Updating the package lists … '
    if ! apt_get update >>"$log" 2>&1 </dev/null; then
        install_failed "$log"
        return 1
    fi
    echo done

    # apt-get's summary, how many packages and how large, without installing: --trivial-only
    # refuses every install after the summary (--assume-no does not where apt would not ask).
    local summary line
    summary=$(apt_get install --trivial-only --no-install-recommends "${missing[@]}" 2>&1 \
        </dev/null) || true
    echo "$summary" >>"$log"
    if ! line=$(install_summary "$summary"); then
        install_failed "$log"
        return 1
    fi
    echo "  With what they need, that is $line."

    if ! install_with_progress "$log" "${missing[@]}"; then
        install_failed "$log"
        return 1
    fi
    echo "  Installed: ${line%%:*}."
}

# install_summary APT_SUMMARY: apt-get's summary of an install in one line: how many packages it
# brings in anew and how many of those already here it upgrades (as a new one needs their newer
# version), how much to download, how much more on disk. Fails where the summary has no count.
install_summary() {
    local count upgrades download disk
    count=$(sed -n 's/^[0-9]* upgraded, \([0-9]*\) newly installed.*/\1/p' <<<"$1")
    upgrades=$(sed -n 's/^\([0-9]*\) upgraded, [0-9]* newly installed.*/\1/p' <<<"$1")
    download=$(sed -n 's/^Need to get \(.*\) of archives\.$/\1/p' <<<"$1")
    disk=$(sed -n 's/^After this operation, \(.*\) of additional disk space will be used\.$/\1/p' \
        <<<"$1")
    [ -n "$count" ] || return 1
    echo "$(packages "$count") to install and $upgrades to upgrade: ${download:-0 B} to download," \
        "${disk:-no} more on disk"
}

packages() { # count
    if [ "$1" -eq 1 ]; then echo "1 package"; else echo "$1 packages"; fi
}

# root_within_reach PACKAGE...: whether apt-get can run as root; if not, says what to do.
root_within_reach() {
    [ "$(id -u)" -eq 0 ] && return 0
    if command -v sudo >/dev/null; then
        # sudo asks for the password here, before the install's output goes to the log.
        sudo -v && return 0
        echo "sudo did not let $(id -un) run apt-get as root." >&2
    else
        echo "Installing the missing packages needs root, and this system has no sudo." >&2
    fi
    cat >&2 <<EOF
Either run the same command again as root, or install the packages as root yourself:
    apt-get install $*
or, as root, install sudo and let $(id -un) use it, then log in again and run the command again:
    apt-get install sudo && usermod -aG sudo $(id -un)
EOF
    return 1
}

# install_with_progress LOG PACKAGE...: apt-get install, its output into LOG; prints apt's own
# status text once per stage (download, unpacking, setting up, triggers) with its percentage.
install_with_progress() {
    local log=$1
    shift
    # apt writes its status lines to descriptor 3, which sudo would close: the root shell makes it.
    # shellcheck disable=SC2016
    apt_get_status() {
        as_root env DEBIAN_FRONTEND=noninteractive LC_ALL=C sh -c \
            'apt-get -o DPkg::Lock::Timeout=300 -o APT::Status-Fd=3 "$@" 3>&1 >>"$0" 2>&1' \
            "$log" install -y --no-install-recommends "$@" </dev/null
    }
    local kind percent message stage seen=" "
    apt_get_status "$@" | while IFS=: read -r kind _ percent message; do
        case $kind:$message in
            dlstatus:*) stage=download ;;
            pmstatus:"Preparing to configure"* | pmstatus:Configuring* | pmstatus:Installed*)
                stage=configure ;;
            pmstatus:"Running dpkg"*) continue ;;
            pmstatus:Running*) stage=triggers ;;
            pmstatus:*) stage=unpack ;;
            *) continue ;;
        esac
        [[ $seen == *" $stage "* ]] && continue
        seen+="$stage "
        printf '  %3s%%  %s …\n' "${percent%%.*}" "$message"
    done
}

install_failed() { # log
    echo failed
    tail -n 25 "$1" >&2
    echo "The whole log: $1" >&2
}

# export_source_date_epoch: sets SOURCE_DATE_EPOCH, the time that the release artefacts give as
# their own (file times in the archives, the Debian package's), to the time of the commit being
# built, so that two builds of one commit agree whenever and wherever they run. One given in the
# environment stays. Outside a git checkout: the date of the newest Debian changelog entry.
export_source_date_epoch() {
    local root
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
        SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null) ||
            SOURCE_DATE_EPOCH=$(date -d "$(sed -n 's/^ -- .*>  //p' \
                "$root/packaging/debian/changelog" | head -n 1)" +%s)
    fi
    export SOURCE_DATE_EPOCH
}

# deterministic_zip ZIP FOLDER: packs every file under FOLDER into ZIP (a new one), named by its
# path inside FOLDER, so that the same files give the same bytes whoever packs them: the entries
# sorted by name, each dated SOURCE_DATE_EPOCH (export_source_date_epoch) in UTC, mode 644 (the
# files' own times, modes, owners and the packer's time zone and umask left out), no folder
# entries and no extra fields. FOLDER itself is left as it is.
deterministic_zip() {
    local zip=$1 folder=$2 stage
    [ -n "${SOURCE_DATE_EPOCH:-}" ] || export_source_date_epoch
    zip=$(realpath -m "$zip")
    stage=$(mktemp -d "${TMPDIR:-/tmp}/brelquin-zip.XXXXXX") || return 1
    cp -R "$folder/." "$stage/" &&
        find "$stage" -type f -exec chmod 644 {} + &&
        find "$stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} + &&
        rm -f "$zip" &&
        (cd "$stage" && find . -type f -printf '%P\n' | LC_ALL=C sort |
            TZ=UTC0 LC_ALL=C.UTF-8 zip -q -X -D -@ "$zip")
    local status=$?
    rm -rf "$stage"
    return $status
}
