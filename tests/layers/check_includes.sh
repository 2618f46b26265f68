#!/usr/bin/env bash
# The floors below the front ends name no toolkit header, and no floor includes one above it.
# (The build refuses such includes too; this says which line is wrong.)
set -euo pipefail
cd "$1"
status=0
complain() { echo "$1"; status=1; }

# folder, then the include prefixes it must not use
rules=(
    "core:selection/ renaming/ platform/ frontends/"
    "platform:selection/ renaming/ frontends/"
    "selection:frontends/"
    "renaming:frontends/"
    "bindings:frontends/"
    "frontends/qt:frontends/win32/"
    "frontends/win32:frontends/qt/"
)
for rule in "${rules[@]}"; do
    folder=${rule%%:*}
    [ -d "$folder" ] || continue
    for prefix in ${rule#*:}; do
        while IFS= read -r hit; do complain "upward include: $hit"; done \
            < <(grep -rn --include='*.h' --include='*.cpp' "#include \"$prefix" "$folder" || true)
    done
done
# The operating system's own headers belong in platform/ alone.
for folder in core platform selection renaming bindings; do
    pattern='#include <(Q|windows\.h)'
    [ "$folder" = platform ] && pattern='#include <Q'
    while IFS= read -r hit; do complain "toolkit header below the front ends: $hit"; done \
        < <(grep -rnE --include='*.h' --include='*.cpp' "$pattern" "$folder" || true)
done
[ $status -eq 0 ] && echo "every include runs downward; core, platform and the actions name no toolkit"
exit $status
