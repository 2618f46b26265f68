#!/usr/bin/env bash
# The layers below the front ends name no toolkit header, no layer includes one above it, and no
# include steps around the include paths by a relative path. Every build runs it before it
# compiles anything (see cmake/layers.cmake), so that such an include fails the build on every
# platform and this says which line is wrong.
set -euo pipefail
cd "$1"
status=0
complain() { echo "$1"; status=1; }
sources=(--include='*.h' --include='*.cpp')

# folder, then the include prefixes it must not use
rules=(
    "core:selection/ renaming/ bindings/ platform/ frontends/"
    "platform:selection/ renaming/ bindings/ frontends/"
    "selection:bindings/ frontends/"
    "renaming:bindings/ frontends/"
    "bindings:frontends/"
    "frontends/qt:frontends/win32/"
    "frontends/win32:frontends/qt/"
    # The tests that run in every build: no front end.
    "tests/core:frontends/"
    "tests/platform:frontends/"
    "tests/actions:frontends/"
    "tests/support:frontends/"
)
for rule in "${rules[@]}"; do
    folder=${rule%%:*}
    [ -d "$folder" ] || continue
    for prefix in ${rule#*:}; do
        while IFS= read -r hit; do complain "upward include: $hit"; done \
            < <(grep -rnE "${sources[@]}" "#[[:space:]]*include[[:space:]]*[\"<]$prefix" "$folder" || true)
    done
done
# A relative path such as "../frontends/…" is found beside the including file, whatever the
# include path shows.
for folder in core platform selection renaming bindings frontends; do
    while IFS= read -r hit; do complain "relative include: $hit"; done \
        < <(grep -rnE "${sources[@]}" '#[[:space:]]*include[[:space:]]*["<][^">]*\.\./' "$folder" || true)
done
# Nor a toolkit.
for folder in tests/core tests/platform tests/actions tests/support; do
    while IFS= read -r hit; do complain "toolkit header in a test of every build: $hit"; done \
        < <(grep -rnE "${sources[@]}" '#[[:space:]]*include[[:space:]]*<Q' "$folder" || true)
done
# The operating system's own headers belong in platform/ alone.
for folder in core platform selection renaming bindings; do
    pattern='#[[:space:]]*include[[:space:]]*<(Q|windows\.h)'
    [ "$folder" = platform ] && pattern='#[[:space:]]*include[[:space:]]*<Q'
    while IFS= read -r hit; do complain "toolkit header below the front ends: $hit"; done \
        < <(grep -rnE "${sources[@]}" "$pattern" "$folder" || true)
done
[ $status -eq 0 ] && echo "every include runs downward; core, platform and the actions name no toolkit"
exit $status
