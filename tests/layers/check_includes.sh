#!/usr/bin/env bash
# Every include of the program runs downward: a layer of cmake/layers.txt names headers of its own
# folder and of the folders below it that the list gives, and of no other folder of the program; a
# layer that another layer may include names no toolkit, and outside platform/ no header of the
# system, only the C++ standard library's; no include steps around this by a relative path. Every build runs it before it compiles anything (see cmake/layers.cmake), so that
# such an include fails the build on every platform and this says which line is wrong. It also
# compares .clang-tidy's header filter with the list.
#   tests/layers/check_includes.sh SOURCE_ROOT
set -euo pipefail
cd "$1"
status=0
complain() { echo "$1"; status=1; }
sources=(--include='*.h' --include='*.cpp')

layers=()
declare -A may_include
while read -r folder below; do
    [[ -z $folder || $folder == \#* ]] && continue
    layers+=("$folder")
    may_include[$folder]="$folder $below"
done <cmake/layers.txt
# The front ends: the layers that no other layer may include.
top=()
for folder in "${layers[@]}"; do
    lower=" "
    for other in "${layers[@]}"; do
        [ "$other" = "$folder" ] || lower+="${may_include[$other]#"$other"} "
    done
    [[ $lower == *" $folder "* ]] || top+=("$folder")
done

# Each include line of the layers' sources, as file:line:text, judged by the layer of its file.
existing=()
for folder in "${layers[@]}"; do [ -d "$folder" ] && existing+=("$folder"); done
[ ${#existing[@]} -ne 0 ] || existing=(/dev/null)
rules=$(for folder in "${layers[@]}"; do echo "$folder ${may_include[$folder]}"; done)
while IFS= read -r finding; do complain "$finding"; done < <(
    grep -rnE "${sources[@]}" '^[[:space:]]*#[[:space:]]*include' "${existing[@]}" |
        awk -v rules="$rules" '
        BEGIN {
            n = split(rules, lines, "\n")
            for (i = 1; i <= n; i++) {
                count = split(lines[i], words, " ")
                layer[i] = words[1]
                for (j = 2; j <= count; j++) allowed[words[1], words[j]] = 1
                program[words[1]] = 1
            }
            program["tests"] = program["bench"] = program["resources"] = 1
        }
        {
            file = $0; sub(/:.*/, "", file)
            # The layer of the file: the longest folder of the list that holds it.
            own = ""
            for (i = 1; i <= n; i++)
                if (index(file, layer[i] "/") == 1 && length(layer[i]) > length(own)) own = layer[i]
            text = $0; sub(/^[^:]*:[0-9]+:/, "", text)
            if (!match(text, /#[[:space:]]*include[[:space:]]*["<][^">]*[">]/)) {
                print "include that names no header plainly: " $0; next
            }
            header = substr(text, RSTART, RLENGTH)
            sub(/^#[[:space:]]*include[[:space:]]*/, "", header)
            quoted = substr(header, 1, 1) == "\""
            name = substr(header, 2, length(header) - 2)
            # "../frontends/…" is found beside the including file, whatever the include path shows.
            if (name ~ /(^|\/)\.\.\//) { print "relative include: " $0; next }
            # A name without a folder is one beside the including file, or a library header. A
            # quoted one that is not beside it is a library header too, which the compiler finds
            # on the include path whatever its layer: "windows.h" would pass as "b.h" does.
            if (name !~ /\//) {
                if (quoted) {
                    beside = file; sub(/[^\/]*$/, "", beside); beside = beside name
                    if ((getline ignored < beside) < 0)
                        print "quoted include of no header beside the file: " $0
                    close(beside)
                }
                next
            }
            # The folder it names: the longest folder of the list that it starts with, or else its
            # first part.
            named = ""
            for (i = 1; i <= n; i++)
                if (index(name, layer[i] "/") == 1 && length(layer[i]) > length(named)) named = layer[i]
            if (named == "") { named = name; sub(/\/.*/, "", named) }
            if (named == own || ((own, named) in allowed)) next
            # A quoted name is the program'"'"'s own; a bracketed one only when it names a folder of
            # the program.
            if (quoted || (named in program)) print "upward include: " $0
        }'
)

# Below the front ends: no toolkit, and the system's own headers in platform/ alone; the other
# layers name, in brackets, the C++ standard library's headers only (tests/layers/
# standard_headers.txt), whatever the spelling of a system header's name.
declare -A standard
while read -r line; do
    [[ -z $line || $line == \#* ]] && continue
    for name in $line; do standard[$name]=1; done
done <tests/layers/standard_headers.txt
toolkit='^(Q|gtk/|gdk/|glib|gio/)'
for folder in "${layers[@]}"; do
    [[ " ${top[*]} " == *" $folder "* ]] && continue
    [ -d "$folder" ] || continue
    while IFS= read -r hit; do
        name=${hit#*<}
        name=${name%%>*}
        if [[ $name =~ $toolkit ]]; then
            complain "toolkit header below the front ends: $hit"
        elif [ "$folder" != platform ] && [ -z "${standard[$name]:-}" ]; then
            complain "system header outside platform/: $hit"
        fi
    done < <(grep -rnE "${sources[@]}" '^[[:space:]]*#[[:space:]]*include[[:space:]]*<[^>]*>' \
        "$folder" || true)
done

# The tests that run in every build: no front end, no toolkit.
for folder in tests/core tests/platform tests/actions tests/support; do
    [ -d "$folder" ] || continue
    for front_end in "${top[@]}"; do
        while IFS= read -r hit; do complain "front end in a test of every build: $hit"; done \
            < <(grep -rnE "${sources[@]}" "#[[:space:]]*include[[:space:]]*[\"<]$front_end/" \
                "$folder" || true)
    done
    while IFS= read -r hit; do complain "toolkit header in a test of every build: $hit"; done \
        < <(grep -rnE "${sources[@]}" '#[[:space:]]*include[[:space:]]*<Q' "$folder" || true)
done

# .clang-tidy cannot read the list: its header filter must name exactly these folders.
expected="HeaderFilterRegex: '/($(IFS='|' && echo "${layers[*]}"))/'"
if ! grep -qxF "$expected" .clang-tidy; then
    complain ".clang-tidy: the header filter is not the list of cmake/layers.txt; it should read
  $expected"
fi

[ $status -eq 0 ] &&
    echo "every include runs downward; below the front ends no toolkit, and no system header" \
        "outside platform/"
exit $status
