#!/usr/bin/env bash
# The include check over small trees: the program's list of layers, its list of the standard
# headers and its .clang-tidy, and one source with one include. Each case says whether the check must refuse it.
#   tests/layers/check_includes_test.sh SOURCE_ROOT
set -uo pipefail
root=$1
check=$root/tests/layers/check_includes.sh
scratch=$(mktemp -d "${TMPDIR:-/tmp}/brelquin-layers.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

failures=0
# case_of FILE LINE EXPECTED [CLANG_TIDY NAMED BESIDE]: a tree with FILE holding LINE (and the
# empty file BESIDE); EXPECTED is pass, or refuse with a line that names FILE (or NAMED).
case_of() {
    local file=$1 line=$2 expected=$3 tidy=${4:-$root/.clang-tidy} named=${5:-$1} beside=${6:-}
    local tree output status=0
    tree=$(mktemp -d "$scratch/tree.XXXXXX")
    mkdir -p "$tree/cmake" "$tree/tests/layers" "$tree/$(dirname "$file")"
    cp "$root/cmake/layers.txt" "$tree/cmake/"
    cp "$root/tests/layers/standard_headers.txt" "$tree/tests/layers/"
    cp "$tidy" "$tree/.clang-tidy"
    printf '%s\n' "$line" >"$tree/$file"
    [ -z "$beside" ] || : >"$tree/$beside"
    output=$(bash "$check" "$tree" 2>&1) || status=$?
    if [ "$expected" = pass ] && [ $status -ne 0 ]; then
        echo "FAIL: $file with '$line' is refused:"
        echo "$output"
        failures=$((failures + 1))
    elif [ "$expected" = refuse ] && { [ $status -eq 0 ] || [[ $output != *"$named"* ]]; }; then
        echo "FAIL: $file with '$line' is not refused by name (exit $status):"
        echo "$output"
        failures=$((failures + 1))
    fi
}

cases=(
    # Downward, beside the including file, the standard library's headers, and the system's in
    # platform/ and the front ends.
    'core/a.cpp|#include "core/b.h"|pass'
    'core/a.cpp|#include "b.h"|pass|core/b.h'
    'core/a.cpp|#include <string_view>|pass'
    'selection/a.cpp|#include <cstdio>|pass'
    'platform/a.cpp|#include <windows.h>|pass'
    'platform/a.cpp|#include <sys/stat.h>|pass'
    'platform/a.cpp|#include <unistd.h>|pass'
    'frontends/qt/a.cpp|#include <unistd.h>|pass'
    'renaming/a.cpp|#include "platform/file_rename.h"|pass'
    'bindings/a.cpp|#  include "selection/folder_choice.h"|pass'
    'frontends/qt/a.cpp|#include "bindings/action_bindings.h"|pass'
    'frontends/qt/a.cpp|#include <QString>|pass'
    'frontends/win32/a.cpp|#include <windows.h>|pass'
    'tests/qt/a.cpp|#include "frontends/qt/main_window.h"|pass'
    # Upward, across, or outside the layers.
    'core/a.cpp|#include "selection/folder_choice.h"|refuse'
    'core/a.cpp|#include "platform/file_rename.h"|refuse'
    'platform/a.cpp|#include "core/state.h"|refuse'
    'selection/a.cpp|#include "renaming/rename_pass.h"|refuse'
    'renaming/a.cpp|#include "bindings/action_bindings.h"|refuse'
    'bindings/a.cpp|#include "frontends/qt/main_window.h"|refuse'
    'frontends/qt/a.cpp|#include "frontends/win32/main_window.h"|refuse'
    'frontends/win32/a.cpp|#include <frontends/qt/main_window.h>|refuse'
    'core/a.cpp|#include "tests/support/fake_units.h"|refuse'
    'core/a.cpp|#include <bindings/action_bindings.h>|refuse'
    'renaming/a.cpp|#include "../frontends/qt/main_window.h"|refuse'
    'core/a.cpp|#include "core/../frontends/qt/main_window.h"|refuse'
    'core/a.cpp|#include HEADER_OF_THE_DAY|refuse'
    # A toolkit or the system below the front ends, and in the tests of every build.
    'core/a.cpp|#include <QString>|refuse'
    'core/a.cpp|#include <windows.h>|refuse'
    'core/a.cpp|#include <Windows.h>|refuse'
    'core/a.cpp|#include <shlobj.h>|refuse'
    'core/a.cpp|#include <unistd.h>|refuse'
    'core/a.cpp|#include <sys/stat.h>|refuse'
    'core/a.cpp|#include <gtk/gtk.h>|refuse'
    'bindings/a.cpp|#include <stdio.h>|refuse'
    'renaming/a.cpp|#  include <fcntl.h>|refuse'
    'platform/a.cpp|#include <QFile>|refuse'
    'platform/a.cpp|#include <gtk/gtk.h>|refuse'
    # A library header in quotes, which the compiler finds when nothing of that name is beside.
    'core/a.cpp|#include "windows.h"|refuse'
    'renaming/a.cpp|#include "unistd.h"|refuse'
    'platform/a.cpp|#include "QFile"|refuse'
    'tests/actions/a.cpp|#include "frontends/win32/main_window.h"|refuse'
    'tests/core/a.cpp|#include <QString>|refuse'
)
for entry in "${cases[@]}"; do
    IFS='|' read -r file line expected beside <<<"$entry"
    case_of "$file" "$line" "$expected" "$root/.clang-tidy" "$file" "$beside"
done

# A header filter that leaves a layer out, as it once left out bindings/.
sed 's/|bindings//' "$root/.clang-tidy" >"$scratch/clang-tidy"
case_of core/a.cpp '#include "core/b.h"' refuse "$scratch/clang-tidy" .clang-tidy

if [ $failures -ne 0 ]; then
    echo "$failures of the include check's cases failed"
    exit 1
fi
echo "the include check refuses what runs upward and passes what runs downward"
