#!/usr/bin/env bash
# Checks the Windows packages that scripts/windows-package makes: installs Brelquin silently into
# a Wine configuration of its own, starts and closes the installed program on a virtual display,
# uninstalls it again, and looks into the portable zip and the program it holds. One line per
# check; the exit code is 1 when any check fails.
#   tests/windows/check_installer.sh build-windows/brelquin-V-setup.exe \
#       build-windows/brelquin-V-windows-x64.zip
set -euo pipefail
if [ $# -ne 2 ]; then
    echo "usage: $0 INSTALLER ZIP" >&2
    exit 2
fi
installer=$(realpath "$1")
zip=$(realpath "$2")
root=$(cd "$(dirname "$0")/../.." && pwd)

. "$root/scripts/lib.sh"
# Wine turns Unix file names into Windows ones by the locale's character set.
export LC_ALL=C.UTF-8
# icoutils reads resources out of an .exe, libxml2-utils queries the manifest.
ensure_packages wine64 xvfb g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 icoutils \
    libxml2-utils unzip
# The build folder that made them, and its version of project().
build=$(dirname "$1")
version=$(project_version "$build")

wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
work=$(mktemp -d "${TMPDIR:-/tmp}/brelquin-installer.XXXXXX")
# A Wine configuration and a home folder of its own; the .NET and HTML engines are not wanted, and
# the menu builder would copy the Start-menu entry into the desktop's menus.
mkdir "$work/home"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_CACHE_HOME=$work/home/.cache
export WINEPREFIX=$work/prefix WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
xvfb=
cleanup() {
    "$wineserver" -k 2>/dev/null || true
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
. "$root/tests/windows/package_checks.sh"

# The cross binutils' own, since the cross tools are here anyway and Debian's binutils may not be.
strings() { x86_64-w64-mingw32-strings "$@"; }

# --- the zip and the program in it, which needs no Wine ---
unzip -q "$zip" -d "$work/zip"
exe=$work/zip/brelquin.exe
check "zip holds brelquin.exe, README.txt and LICENSE.txt, nothing else" \
    test "$(unzip -Z1 "$zip" | sort | tr '\n' ' ')" = "LICENSE.txt README.txt brelquin.exe "
# licence_shown_right FILE: Brelquin's licence first, then those of the libraries linked into the
# program, as Notepad shows them (a byte-order mark, CRLF).
licence_shown_right() {
    [ "$(head -c 3 "$1" | od -An -tx1 | tr -d ' ')" = efbbbf ] && ! grep -qv $'\r$' "$1" &&
        [ "$(tail -c +4 "$1" | head -n "$(wc -l <"$root/LICENSE")" | tr -d '\r')" = \
            "$(cat "$root/LICENSE")" ] &&
        grep -q 'GCC Runtime Library Exception' "$1" && grep -q 'mingw-w64' "$1"
}
check "LICENSE.txt: the MIT licence, then the static libraries' licences" \
    licence_shown_right "$work/zip/LICENSE.txt"
readme_shown_right() {
    [ "$(head -c 3 "$work/zip/README.txt" | od -An -tx1 | tr -d ' ')" = efbbbf ] &&
        ! grep -qv $'\r$' "$work/zip/README.txt" &&
        grep -q "^Brelquin $version " "$work/zip/README.txt" &&
        grep -q '双击 brelquin.exe' "$work/zip/README.txt" &&
        grep -q 'Double-click brelquin.exe' "$work/zip/README.txt"
}
check "README.txt: UTF-8 with byte-order mark, CRLF, Chinese and English, version $version" \
    readme_shown_right

dlls_of "$exe" >"$work/dlls"
check "brelquin.exe loads only system DLLs ($(tr '\n' ' ' <"$work/dlls" | sed 's/ $//'))" \
    only_system_dlls "$work/dlls"

wrestool -x --raw -t 24 -n 1 "$exe" >"$work/manifest.xml" 2>/dev/null || true
check "brelquin.exe carries the build's resources/brelquin.manifest as its manifest" \
    cmp -s "$work/manifest.xml" "$build/resources/brelquin.manifest"
# manifest_is EXPRESSION VALUE: the manifest's value of an XPath expression, namespaces ignored.
manifest_is() {
    [ "$(xmllint --xpath "$1" "$work/manifest.xml" 2>/dev/null)" = "$2" ]
}
el() { echo "//*[local-name()='$1']"; }
check "manifest: runs as the invoking user" \
    manifest_is "string($(el requestedExecutionLevel)/@level)" asInvoker
check "manifest: per-monitor DPI aware" \
    manifest_is "concat($(el dpiAware),'|',$(el dpiAwareness))" "true/pm|PerMonitorV2,PerMonitor"
check "manifest: UTF-8 process code page" manifest_is "string($(el activeCodePage))" UTF-8
# The identifiers of Windows 7, 8, 8.1 and 10/11 (which share one).
os_ids=("{35138b9a-5d96-4fbd-8e2d-a2440225f93a}" "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}" "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}")
supports_os() { manifest_is "count($(el supportedOS)[@Id='$1'])" 1; }
supports_all_os() {
    local id
    for id in "${os_ids[@]}"; do supports_os "$id" || return 1; done
}
check "manifest: supports Windows 7, 8, 8.1 and 10/11" supports_all_os
check "manifest: classic common controls (no dependency on version 6)" \
    manifest_is "count($(el dependentAssembly))" 0

# --- the installer's own resources ---
wrestool -x --raw -t 24 "$installer" >"$work/setup-manifest.xml" 2>/dev/null || true
setup_level=$(xmllint --xpath "string($(el requestedExecutionLevel)/@level)" \
    "$work/setup-manifest.xml" 2>/dev/null || true)
check "installer runs as the invoking user" test "$setup_level" = asInvoker
same_icon_images() {
    wrestool -x -t 14 "$installer" >"$work/setup.ico" 2>/dev/null &&
        [ "$(icotool -l "$work/setup.ico")" = "$(icotool -l "$root/resources/brelquin.ico")" ]
}
check "installer's icon has the images of resources/brelquin.ico" same_icon_images
# version_text KEY: the value that follows KEY among the version resource's UTF-16 texts.
version_text() {
    wrestool -x --raw -t 16 "$installer" 2>/dev/null | strings -el |
        awk -v key="$1" 'found { print; exit } $0 == key { found = 1 }'
}
check "installer's version resource: Brelquin $version" test \
    "$(version_text ProductName) $(version_text ProductVersion) $(version_text FileVersion)" = \
    "Brelquin $version $version"

# --- install, run, uninstall under Wine ---
# Xvfb picks a free display itself and writes its number when it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
x86_64-w64-mingw32-g++ -std=c++20 -O2 -Wall -Wextra -Wpedantic -Werror -municode -static \
    -o "$work/close_window.exe" "$root/tests/windows/close_window.cpp"
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY
"$wine" wineboot --init >/dev/null 2>&1 || true

# The installer as a user starts it: its window's title exactly "Brelquin Setup", with nothing
# after it. close_window answers 1 when no window of that title came; once it has asked the
# installer to close, the installer asks whether to quit, and stops here.
installer_titled() {
    local pid code=0
    "$wine" "$installer" &
    pid=$!
    "$wine" "$work/close_window.exe" "Brelquin Setup" 30 2>/dev/null || code=$?
    kill "$pid" 2>/dev/null || true
    "$wineserver" -k 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ "$code" -ne 1 ]
}
check "installer's window is titled \"Brelquin Setup\"" installer_titled
check "installer runs silently and ends with 0" "$wine" "$installer" /S
user=
for home in "$WINEPREFIX"/drive_c/users/*/; do
    case $home in */Public/) ;; *) user=$(basename "$home") ;; esac
done
home=$WINEPREFIX/drive_c/users/$user
instdir=$home/AppData/Local/Programs/Brelquin
win_instdir="C:\\users\\$user\\AppData\\Local\\Programs\\Brelquin"
shortcut="$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Brelquin.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Brelquin'

check "program installed for the user: AppData/Local/Programs/Brelquin/brelquin.exe" \
    cmp -s "$instdir/brelquin.exe" "$exe"
check "uninstaller installed beside it: Uninstall.exe" test -f "$instdir/Uninstall.exe"
check "licence installed beside it: LICENSE.txt, as in the zip" \
    cmp -s "$instdir/LICENSE.txt" "$work/zip/LICENSE.txt"
check "Start-menu entry: Start Menu/Programs/Brelquin.lnk" test -f "$shortcut"
check "Start-menu entry starts the installed program" \
    grep -qxF "$win_instdir\\brelquin.exe" <(strings -a "$shortcut" 2>/dev/null)
shortcut_has_icon() {
    # The link flags at offset 20: bit 6 says an icon location follows, the last of its texts.
    local flags
    flags=$(od -An -tu1 -j20 -N1 "$shortcut" | tr -d ' ')
    [ $((flags & 64)) -ne 0 ] &&
        [[ "$(strings -el "$shortcut" | tail -n 1)" == *"$win_instdir\\brelquin.exe" ]]
}
check "Start-menu entry shows the program's icon" shortcut_has_icon

"$wine" reg query "$key" 2>/dev/null | tr -d '\r' >"$work/uninstall-key" || true
# registry_is NAME DATA: the uninstall entry's value NAME holds DATA.
registry_is() {
    grep -qxF "    $1    $(awk -v n="$1" '$1 == n { print $2 }' "$work/uninstall-key")    $2" \
        "$work/uninstall-key"
}
check "uninstall entry: DisplayName Brelquin" registry_is DisplayName Brelquin
check "uninstall entry: DisplayVersion $version" registry_is DisplayVersion "$version"
check "uninstall entry: DisplayIcon the program's icon" \
    registry_is DisplayIcon "$win_instdir\\brelquin.exe,0"
check "uninstall entry: UninstallString the uninstaller" \
    registry_is UninstallString "\"$win_instdir\\Uninstall.exe\""
no_modify_no_repair() { registry_is NoModify 0x1 && registry_is NoRepair 0x1; }
check "uninstall entry: NoModify and NoRepair" no_modify_no_repair
no_key() { ! "$wine" reg query "$1" >/dev/null 2>&1; }
check "nothing for all users: no uninstall entry under HKLM" no_key "${key/HKCU/HKLM}"

# The program as a user would start it, and closed as its close button does.
program_ends_with_0() {
    local pid code=0
    timeout 60 "$wine" "$instdir/brelquin.exe" &
    pid=$!
    if ! "$wine" "$work/close_window.exe" Brelquin 30; then
        echo "close_window found no window to close, or the program went on running" >&2
        kill "$pid" 2>/dev/null || true
    fi
    wait "$pid" || code=$?
    [ "$code" -eq 0 ] || echo "brelquin.exe ended with $code" >&2
    [ "$code" -eq 0 ]
}
check "installed program opens its window \"Brelquin\", closes and ends with 0" program_ends_with_0

# The uninstaller copies itself to the temporary folder, starts the copy and ends at once; the copy
# is done when the Wine server has no process left.
uninstall() {
    "$wine" "$instdir/Uninstall.exe" /S && timeout 60 "$wineserver" -w
}
check "uninstaller runs silently" uninstall
check "uninstall removed the program, the uninstaller, the licence and their folder" \
    test ! -e "$instdir"
check "uninstall removed the Start-menu entry" test ! -e "$shortcut"
check "uninstall removed the uninstall entry" no_key "$key"

closing_count
