# shellcheck shell=bash
# Sourced by the packaging checks: the count of failed checks, and a fresh scratch folder of a
# check inside the build folder.
#   fail MESSAGE             prints it as a failure and counts it in $failures
#   fresh_scratch BUILD NAME makes BUILD/packaging-check/NAME anew, empty, and prints its path
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
fresh_scratch() {
    local scratch=$1/packaging-check/$2
    rm -rf "$scratch" && mkdir -p "$scratch" && echo "$scratch"
}
