#!/usr/bin/env bash
# Checks the Windows test bundle that scripts/windows-package makes, before it runs anywhere: it
# holds run-tests.cmd, the programs that the script runs and brelquin.exe, nothing else; the script
# is as cmd reads it and, run under Wine over stand-ins of its programs, fails every program that
# does not end with 0; no program needs a DLL that Windows lacks, nor a function that one of
# Windows' DLLs does not export by name (system_exports.txt). One line per check; the exit code is
# 1 when any check fails.
#   tests/windows/check_test_bundle.sh build-windows/brelquin-VERSION-windows-tests.zip
set -euo pipefail
if [ $# -ne 1 ]; then
    echo "usage: $0 TEST_BUNDLE" >&2
    exit 2
fi
bundle=$(realpath "$1")
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib.sh"
ensure_packages binutils-mingw-w64-x86-64 g++-mingw-w64-x86-64 unzip wine64 xvfb xauth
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

# The script over stand-ins of its programs: the first crashes, the second returns -1, the third
# fails, the others pass. Negative exit codes are failures too; a crash ends at once.
stand_ins=$work/stand-ins
mkdir "$stand_ins"
cp "$script" "$stand_ins/"
stand_in() { # name flags...
    x86_64-w64-mingw32-g++ -O2 -static -o "$stand_ins/$1" "${@:2}" "$root/tests/windows/stand_in.cpp"
}
i=0
for program in $named; do
    case $i in
        0) stand_in "$program" -DSTAND_IN_CRASHES -DSTAND_IN_EXIT=0 ;;
        1) stand_in "$program" -DSTAND_IN_EXIT=-1 ;;
        2) stand_in "$program" -DSTAND_IN_EXIT=1 ;;
        *) stand_in "$program" -DSTAND_IN_EXIT=0 ;;
    esac
    i=$((i + 1))
done
(
    . "$root/scripts/wine-display.sh"
    start_wine_display
    cd "$stand_ins"
    code=0
    "$wine" cmd /c run-tests.cmd /nopause >"$work/runner.out" 2>/dev/null </dev/null || code=$?
    echo "$code" >"$work/runner.code"
)
runner_fails_what_does_not_end_with_0() {
    local expected i=0 program
    expected=$(
        echo "Leave the mouse and the keyboard alone until the end: the window tests press keys and click."
        for program in $named; do
            case $i in
                0) echo "FAIL  ${program%.exe}, exit code -1073741819" ;;
                1) echo "FAIL  ${program%.exe}, exit code -1" ;;
                2) echo "FAIL  ${program%.exe}, exit code 1" ;;
                *) echo "ok    ${program%.exe}" ;;
            esac
            i=$((i + 1))
        done
        echo "$((i - 3)) passed, 3 failed"
    )
    # Wine's debugger writes its account of the crash in between.
    diff <(echo "$expected") <(tr -d '\r' <"$work/runner.out" |
        grep -E '^(Leave |ok    |FAIL  |[0-9]+ passed, )') && [ "$(cat "$work/runner.code")" = 1 ]
}
check "run-tests.cmd over a crash, a -1 and a failure: three FAIL lines and exit code 1" \
    runner_fails_what_does_not_end_with_0

for exe in "$work"/bundle/*.exe; do
    dlls_of "$exe" >"$work/dlls"
    check "${exe##*/} loads only system DLLs ($(tr '\n' ' ' <"$work/dlls" | sed 's/ $//'))" \
        only_system_dlls "$work/dlls"
    # Each function by a name that the DLL exports on every Windows 10 and 11 (x64, and x64 on
    # Arm64): one imported by ordinal or by a name that one of them lacks stops the program from
    # loading (0xC0000139).
    imports_of "$exe" >"$work/imports"
    exports_for "$exe" >"$work/exports"
    for dll in $(cut -d' ' -f1 "$work/imports" | sort -u); do
        check "${exe##*/} from $dll: $(grep "^$dll " "$work/imports" | cut -d' ' -f2 | tr '\n' ' ')" \
            imported_by_name_only "$work/imports" "$work/exports" "$dll"
    done
done

closing_count
