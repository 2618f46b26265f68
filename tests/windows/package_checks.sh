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
