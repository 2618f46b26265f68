#!/usr/bin/env bash
# Installs the build into a scratch root inside the build folder, as a package would, and checks
# what a desktop looks for there: the program, its menu entry, its icon in every size, its
# metainfo, and that the freedesktop and AppStream validators accept them; and the manual page,
# the licence and the changelog; the metainfo and the manual page with the project's VERSION.
#   tests/packaging/check_installed.sh BUILD SOURCE VERSION
set -uo pipefail
build=$1 source=$2 version=$3
app=io.brelquin.Brelquin
# shellcheck source=tests/packaging/check_support.sh
. "$(dirname "$0")/check_support.sh"
scratch=$(fresh_scratch "$build" installed) || exit 1
root=$scratch/root

if ! DESTDIR=$root cmake --install "$build" --prefix /usr >"$scratch/install.log" 2>&1; then
    cat "$scratch/install.log"
    echo "FAIL: cmake --install"
    exit 1
fi

binary=$root/usr/bin/brelquin
desktop=$root/usr/share/applications/$app.desktop
metainfo=$root/usr/share/metainfo/$app.metainfo.xml
[ -x "$binary" ] || fail "no executable usr/bin/brelquin"
[ -f "$desktop" ] || fail "no menu entry usr/share/applications/$app.desktop"
[ -f "$metainfo" ] || fail "no metainfo usr/share/metainfo/$app.metainfo.xml"

# desktop-file-validate answers 0 on warnings too; its warnings count here.
if [ -f "$desktop" ]; then
    report=$(desktop-file-validate "$desktop" 2>&1)
    status=$?
    [ -n "$report" ] && echo "$report"
    [ $status -eq 0 ] && [ -z "$report" ] || fail "desktop-file-validate"
fi
# validate-tree also finds the menu entry that the metainfo names.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"

entry() { sed -n "s/^$1=//p" "$desktop" 2>/dev/null; }
[ "$(entry Exec)" = brelquin ] || fail "Exec is '$(entry Exec)', not the installed brelquin"
[ "$(entry Icon)" = "$app" ] || fail "Icon is '$(entry Icon)', not $app"
[ -n "$(entry 'Name\[zh_CN\]')" ] || fail "no Chinese Name"
[ -n "$(entry 'Comment\[zh_CN\]')" ] || fail "no Chinese Comment"
case ";$(entry Categories)" in
    *";Utility;"*) ;;
    *) fail "Categories '$(entry Categories)' lack Utility" ;;
esac

# Every hicolor size holds a PNG of just that size (width and height from its IHDR chunk).
for size in 16 32 48 64 128; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/$app.png
    if [ ! -f "$icon" ]; then
        fail "no ${size}x${size} icon"
        continue
    fi
    read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$icon")
    width=$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4))
    height=$(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))
    [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] ||
        fail "${size}x${size} icon is no PNG"
    [ "$width" = "$size" ] && [ "$height" = "$size" ] ||
        fail "${size}x${size} icon is ${width}x${height}"
done

# The manual page, compressed, and the licence and changelog in the documentation folder.
manual=$root/usr/share/man/man1/brelquin.1.gz
if ! gzip -t "$manual" 2>/dev/null; then
    fail "no compressed manual page usr/share/man/man1/brelquin.1.gz"
elif ! zcat "$manual" | grep -q '^\.SH EXIT STATUS'; then
    fail "the manual page does not give the exit codes"
elif ! zcat "$manual" | head -n 1 | grep -qF " \"Brelquin $version\" "; then
    fail "the manual page's title line does not name Brelquin $version: $(zcat "$manual" | head -n 1)"
fi
# The newest release that the metainfo lists (the first) is this one.
newest=$(xmllint --xpath 'string(//releases/release[1]/@version)' "$metainfo" 2>/dev/null)
[ "$newest" = "$version" ] || fail "the metainfo's newest release is '$newest', not $version"
copyright=$root/usr/share/doc/brelquin/copyright
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$copyright" 2>/dev/null || fail "usr/share/doc/brelquin/copyright is not machine-readable"
# The licence text of LICENSE, as the copyright format indents it.
licence=$(sed -e '1,/^Copyright/d' -e 's/^$/./' -e 's/^/ /' "$source/LICENSE" | sed '1d')
[[ "$(cat "$copyright" 2>/dev/null)" == *"$licence"* ]] ||
    fail "usr/share/doc/brelquin/copyright lacks the licence of LICENSE"
gzip -t "$root/usr/share/doc/brelquin/changelog.gz" 2>/dev/null ||
    fail "no usr/share/doc/brelquin/changelog.gz"

# The screenshot URL points into the project's repository: the file must be committed there.
url=$(sed -n 's:.*<image>\(.*\)</image>.*:\1:p' "$metainfo" 2>/dev/null)
path=${url#*/raw/branch/main/}
if [ -z "$url" ] || [ "$path" = "$url" ]; then
    fail "no screenshot in the project repository: '$url'"
elif [ ! -f "$source/$path" ]; then
    fail "screenshot $path is not in the source tree"
fi

# Nothing lands outside the standard places.
unexpected=$(cd "$root" && find . -type f |
    grep -v -E '^\./usr/(bin|share/(applications|metainfo|icons/hicolor|man/man1|doc/brelquin))/')
[ -z "$unexpected" ] || fail "unexpected installed files: $unexpected"

if [ $failures -ne 0 ]; then
    echo "$failures installation check(s) failed"
    exit 1
fi
echo "installed files pass"
