#!/usr/bin/env bash
# Builds the Debian package of this build folder with CPack and checks its control fields (computed
# library dependencies plus the font and translations, the recommended fonts and platform theme),
# its file list and what lintian, Debian's own package check, finds in it.
set -uo pipefail
build=$1 version=$2
# shellcheck source=tests/packaging/check_support.sh
. "$(dirname "$0")/check_support.sh"
scratch=$(fresh_scratch "$build" deb) || exit 1

# Under the strictest umask: the package's modes must not follow the packer's.
if ! (umask 077 && cpack --config "$build/CPackConfig.cmake" -B "$scratch") >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    echo "FAIL: cpack"
    exit 1
fi
deb=$scratch/brelquin_${version}_$(dpkg --print-architecture).deb
if [ ! -f "$deb" ]; then
    ls "$scratch"
    echo "FAIL: no $(basename "$deb")"
    exit 1
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = brelquin ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture '$(field Architecture)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"

# Names, without version constraints, of what the package depends on.
depends=" $(field Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/ //g' | tr '\n' ' ') "
echo "Depends: $(field Depends)"
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-noto-cjk \
    qt6-translations-l10n; do
    [[ $depends == *" $needed "* ]] || fail "Depends lacks $needed"
done

# What the package recommends: the look-alike fonts and the platform theme that gives the desktop's
# own file dialog.
recommends=" $(field Recommends | tr ',|' '\n\n' | sed 's/(.*)//; s/ //g' | tr '\n' ' ') "
echo "Recommends: $(field Recommends)"
for wanted in fonts-arphic-ukai fonts-arphic-uming qt6-gtk-platformtheme; do
    [[ $recommends == *" $wanted "* ]] || fail "Recommends lacks $wanted"
done
[ "$(field Suggests)" = qt6-xdgdesktopportal-platformtheme ] || fail "Suggests is '$(field Suggests)'"

# The file list: exactly the installed files, owned by root, with the usual modes.
listing=$(dpkg-deb -c "$deb")
files=$(echo "$listing" | awk '$1 !~ /^d/ {print $6}' | sort)
expected=$(printf '%s\n' ./usr/bin/brelquin \
    ./usr/share/applications/io.brelquin.Brelquin.desktop \
    ./usr/share/metainfo/io.brelquin.Brelquin.metainfo.xml \
    ./usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128}/apps/io.brelquin.Brelquin.png \
    ./usr/share/man/man1/brelquin.1.gz ./usr/share/doc/brelquin/{copyright,changelog.gz} | sort)
if [ "$files" != "$expected" ]; then
    diff <(echo "$expected") <(echo "$files")
    fail "file list differs (< expected, > in the package)"
fi
echo "$listing" | awk '$2 != "root/root"' | grep . && fail "files not owned by root"
echo "$listing" | awk '$6 == "./usr/bin/brelquin" && $1 != "-rwxr-xr-x"' | grep . &&
    fail "usr/bin/brelquin is not 755"
echo "$listing" | awk '$1 ~ /^d/ && $1 != "drwxr-xr-x"' | grep . && fail "folders not 755"

# Debian's own package check: no error and no warning (its notes for information may stay).
if command -v lintian >/dev/null; then
    tags=$(lintian --fail-on none "$deb" 2>&1 | grep -v '^running with root privileges')
    [ -n "$tags" ] && echo "$tags"
    echo "$tags" | grep -E '^[EW]: ' >/dev/null && fail "lintian finds errors or warnings"
else
    fail "lintian is not installed (scripts/test installs it)"
fi

if [ $failures -ne 0 ]; then
    echo "$failures package check(s) failed"
    exit 1
fi
echo "package $(basename "$deb") passes"
