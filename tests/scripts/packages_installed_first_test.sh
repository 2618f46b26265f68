#!/usr/bin/env bash
# scripts/test installs every package that its steps install, once, before the first step: a
# package that a step installs by itself makes the run ask for a password again midway, or wait
# for ever when nobody is there. The steps are the scripts that scripts/test names, the scripts
# that those name, and so on; each of their ensure_packages calls is evaluated as the script
# would (its lists from scripts/lib.sh).
set -uo pipefail
source=$1
cd "$source" || exit 1
. scripts/lib.sh

# calls FILE: the argument text of each ensure_packages call in FILE, one a line, continuation
# lines joined.
calls() {
    sed -e ':a' -e '/\\$/{N;s/\\\n//;ba' -e '}' "$1" |
        sed -n 's/^[[:space:]]*ensure_packages[[:space:]]\{1,\}\([^#]*\)$/\1/p'
}
# evaluated TEXT: the arguments that the call passes, one a line ("$@" is empty here).
evaluated() {
    local text=$1 args=()
    shift
    eval "args=($text)"
    [ ${#args[@]} -eq 0 ] || printf '%s\n' "${args[@]}"
}

upfront=$(sed '/^step /,$d' scripts/test >"${TMPDIR:-/tmp}/brelquin-upfront.$$" &&
    calls "${TMPDIR:-/tmp}/brelquin-upfront.$$" | while IFS= read -r call; do
        evaluated "$call"
    done | sort -u)
rm -f "${TMPDIR:-/tmp}/brelquin-upfront.$$"
if [ -z "$upfront" ]; then
    echo "FAIL: scripts/test installs nothing before its first step"
fi

# Every script reached from scripts/test through the paths that its commands (not its comments)
# name.
reached=(scripts/test)
seen=" scripts/test "
i=0
while [ $i -lt ${#reached[@]} ]; do
    for path in $(grep -v -E '^[[:space:]]*#' "${reached[$i]}" |
        grep -o -E '(scripts|tests)/[A-Za-z0-9_./-]+' | sort -u); do
        [ -f "$path" ] && [[ $seen != *" $path "* ]] || continue
        case $path in *.sh | scripts/*) ;; *) continue ;; esac
        reached+=("$path")
        seen+="$path "
    done
    i=$((i + 1))
done

failures=0
for script in "${reached[@]}"; do
    while IFS= read -r call; do
        for package in $(evaluated "$call"); do
            if ! grep -qxF "$package" <<<"$upfront"; then
                echo "FAIL: $script installs $package, which scripts/test does not install first"
                failures=$((failures + 1))
            fi
        done
    done < <(calls "$script")
done
[ -n "$upfront" ] && [ $failures -eq 0 ] || exit 1
echo "scripts/test installs first all that these scripts install ($(wc -l <<<"$upfront") packages): ${reached[*]}"
