# shellcheck shell=bash
# Sourced by the package checks: their ok/FAIL lines with the closing count, and what every Windows
# has in System32. The compiler's run-time DLLs (libstdc++, libgcc, libwinpthread) must not be
# among a program's imports: they are linked in.

passed=0
failed=0
# check WHAT COMMAND...: one line, ok or FAIL, by the command's exit code.
check() {
    local what=$1
    shift
    if "$@"; then
        echo "ok    $what"
        passed=$((passed + 1))
    else
        echo "FAIL  $what"
        failed=$((failed + 1))
    fi
}

# closing_count: the closing line of the checks; fails when any check failed.
closing_count() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}

system_dlls='kernel32|user32|gdi32|comctl32|comdlg32|shell32|shlwapi|ole32|oleaut32|oleacc'
system_dlls="$system_dlls|advapi32|uxtheme|dwmapi|imm32|version|msvcrt|ucrtbase"
system_dlls="^($system_dlls|api-ms-win-crt-[a-z0-9-]+)\.dll$"

# dlls_of EXE: the DLLs that the program imports, one a line.
dlls_of() {
    x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'
}

# only_system_dlls FILE: whether the list of DLLs in FILE names kernel32 and nothing but system
# DLLs.
only_system_dlls() {
    grep -qix 'kernel32.dll' "$1" && ! grep -viE "$system_dlls" "$1"
}

# imports_of EXE: what the program imports, "DLL FUNCTION" a line, the DLL in lower case; a
# function imported by ordinal shows as "#ORDINAL" (hex, as objdump gives it).
imports_of() {
    x86_64-w64-mingw32-objdump -p "$1" | awk '
        /^[ \t]*DLL Name: / { dll = tolower($3); next }
        dll != "" && /^\t[0-9a-f]+\t/ {
            if ($NF == "<none>") print dll, "#" $(NF - 1); else print dll, $NF
        }
        /^$/ { dll = "" }'
}

# The list of by-name exports that every supported Windows gives (system_exports.txt), as the
# program EXE sees them: comctl32.dll is version 6 with the Common-Controls dependency in its
# manifest, and the classic version 5.82 without.
exports_for() {
    local comctl=comctl32.dll@5.82
    grep -aq 'name="Microsoft\.Windows\.Common-Controls"' "$1" && comctl=comctl32.dll@6
    sed -e '/^#/d' -e '/^$/d' "$root/tests/windows/system_exports.txt" |
        sed -n -e "s/^$comctl /comctl32.dll /p" -e '/^[^ @]* /p'
}

# imported_by_name_only IMPORTS EXPORTS DLL: whether every function that IMPORTS takes from DLL
# is in EXPORTS; prints those that are not, or that are taken by ordinal.
imported_by_name_only() {
    local missing
    missing=$(grep "^$3 " "$1" | sort -u | comm -23 - <(sort -u "$2") | cut -d' ' -f2)
    [ -z "$missing" ] || echo "      not exported by name everywhere:" $missing
    [ -z "$missing" ]
}
