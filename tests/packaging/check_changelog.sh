#!/usr/bin/env bash
# The Debian changelog's newest entry is the version that project() gives: the changelog is
# Debian's own record of the releases and keeps its version, and a release that forgets to add
# its entry must not pass.
#   tests/packaging/check_changelog.sh CHANGELOG VERSION
set -uo pipefail
changelog=$1 version=$2
newest=$(dpkg-parsechangelog -l "$changelog" -S Version) || {
    echo "FAIL: dpkg-parsechangelog cannot read $changelog"
    exit 1
}
if [ "$newest" != "$version" ]; then
    echo "FAIL: the newest entry of $changelog is $newest; project() gives $version"
    exit 1
fi
echo "the newest entry of the Debian changelog is $version, the project's version"
