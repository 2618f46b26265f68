#!/usr/bin/env bash
# What ensure_packages (scripts/lib.sh) says before it installs, from apt-get's summary: the new
# packages and the upgrades of those already here, which apt counts apart (a fresh system upgrades
# some of its own), the download and the disk space; that it refuses a summary without counts; and
# the missing packages that it names first.
set -uo pipefail
. "$1/scripts/lib.sh"

failures=0
# case NAME EXPECTED APT_OUTPUT: EXPECTED is the line, or "refused".
case_of() {
    local shown status=0
    shown=$(install_summary "$3") || status=$?
    [ $status -ne 0 ] && shown=refused
    if [ "$shown" != "$2" ]; then
        printf 'FAIL: %s\n  expected: %s\n  shown:    %s\n' "$1" "$2" "$shown"
        failures=$((failures + 1))
    fi
}

case_of "new packages and upgrades" \
    "401 packages to install and 13 to upgrade: 310 MB to download, 1,502 MB more on disk" \
    "Reading package lists...
The following NEW packages will be installed:
  cmake g++ qt6-base-dev
The following packages will be upgraded:
  libc6 libssl3
13 upgraded, 401 newly installed, 0 to remove and 2 not upgraded.
Need to get 310 MB of archives.
After this operation, 1,502 MB of additional disk space will be used.
E: Trivial Only specified but this is not a trivial operation."

case_of "one package, already downloaded" \
    "1 package to install and 0 to upgrade: 0 B to download, 48.1 kB more on disk" \
    "0 upgraded, 1 newly installed, 0 to remove and 0 not upgraded.
After this operation, 48.1 kB of additional disk space will be used."

case_of "a package apt does not know" refused \
    "Reading package lists...
E: Unable to locate package brelquin-no-such-package"

# The missing packages that it names and counts: each once, though scripts/test's lists share
# some, and none that is installed. dpkg-query stands in for the real one: a, c installed.
dpkg-query() {
    case ${*: -1} in a | c) printf 'install ok installed' ;; *) return 1 ;; esac
}
missing_case() { # NAME EXPECTED PACKAGE...
    local name=$1 expected=$2 shown
    shift 2
    shown=$(missing_packages "$@" | tr '\n' ' ')
    if [ "$shown" != "$expected" ]; then
        printf 'FAIL: %s\n  expected: %s\n  shown:    %s\n' "$name" "$expected" "$shown"
        failures=$((failures + 1))
    fi
}
missing_case "lists that share packages" "b d " a b c b d a d
missing_case "everything installed" "" c a c
missing_case "nothing installed" "x y " x y x

[ $failures -eq 0 ] || exit 1
echo "install summaries: new packages, upgrades, sizes; none without counts; the missing once"
