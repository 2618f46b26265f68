#!/usr/bin/env bash
# Checks the Windows test bundle that scripts/windows-package makes, before it runs anywhere: it
# holds run-tests.cmd, the programs that the script runs and brelquin.exe, nothing else; the script
# is as cmd reads it; and no program needs a DLL that Windows lacks. One line per check; the exit
# code is 1 when any check fails.
#   tests/windows/check_test_bundle.sh build-win/brelquin-V-windows-tests.zip
set -euo pipefail
if [ $# -ne 1 ]; then
    echo "usage: $0 TEST_BUNDLE" >&2
    exit 2
fi
bundle=$(realpath "$1")
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib.sh"
ensure_packages binutils-mingw-w64-x86-64 unzip
. "$root/tests/windows/package_checks.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/brelquin-test-bundle.XXXXXX")
trap 'rm -rf "$work"' EXIT
unzip -q "$bundle" -d "$work/bundle"
script=$work/bundle/run-tests.cmd


# The programs that the script names in its lists "for %%p in (…)".
named=$(sed -n 's/^.*for %%p in (\([^)]*\)).*$/\1/p' "$script" 2>/dev/null | tr ' ' '\n' |
    sed -e '/^$/d' -e 's/$/.exe/')
holds_what_it_runs() {
    [ -n "$named" ] &&
        [ "$(cd "$work/bundle" && find . -type f | sed 's|^\./||' | sort)" = \
            "$(printf '%s\n' "$named" brelquin.exe run-tests.cmd | tr -d '\r' | sort)" ]
}
check "bundle holds run-tests.cmd, brelquin.exe and the programs it runs, nothing else" \
    holds_what_it_runs
script_as_cmd_reads_it() {
    ! grep -qv $'\r$' "$script" && ! grep -q '@[A-Z]*@' "$script"
}
check "run-tests.cmd: CRLF line ends, every list filled in" script_as_cmd_reads_it

for exe in "$work"/bundle/*.exe; do
    dlls_of "$exe" >"$work/dlls"
    check "${exe##*/} loads only system DLLs ($(tr '\n' ' ' <"$work/dlls" | sed 's/ $//'))" \
        only_system_dlls "$work/dlls"
done

closing_count
