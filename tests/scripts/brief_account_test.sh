#!/usr/bin/env bash
# The short account that scripts/test shows of a step (brief_account in scripts/lib.sh), over a
# ctest run of four tests: one passed, one skipped and one failed, the last two parameterised,
# with the padding that ctest gives every line up to the longest name. Routine lines go; the
# failure stays whole with its output; each skipped test is named once, in ctest's closing list,
# and the closing lists name a parameterised test without its parameter's bytes.
set -uo pipefail
. "$1/scripts/lib.sh"
dots=$(printf '.%.0s' $(seq 180))
account=$(brief_account <<EOF_RUN
Test project /home/user/brelquin/build
      Start 59: Rename.InAnAppendOnlyFolder/FlagRefused  # GetParam() = 4-byte object <01-00 00-00>
1/3 Test #59: Rename.InAnAppendOnlyFolder/FlagRefused  # GetParam() = 4-byte object <01-00 00-00> $dots***Skipped   0.01 sec
      Start 60: Rename.KeepsTheExtension
2/3 Test #60: Rename.KeepsTheExtension $dots   Passed    0.02 sec
      Start 61: Rename.Refused/LinksRefused  # GetParam() = 4-byte object <02-00 00-00>
3/3 Test #61: Rename.Refused/LinksRefused  # GetParam() = 4-byte object <02-00 00-00> $dots***Failed    0.03 sec
tests/platform/file_rename_test.cpp:12: Failure

67% tests passed, 1 tests failed out of 3

Label Time Summary:
packaging    =  10.66 sec*proc (2 tests)

Total Test time (real) =   0.27 sec

The following tests did not run:
	 59 - Rename.InAnAppendOnlyFolder/FlagRefused  # GetParam() = 4-byte object <01-00 00-00> (Skipped)

The following tests FAILED:
	 61 - Rename.Refused/LinksRefused  # GetParam() = 4-byte object <02-00 00-00> (Failed)
EOF_RUN
)
expected=$(
    cat <<EOF_ACCOUNT
Test project /home/user/brelquin/build
3/3 Test #61: Rename.Refused/LinksRefused  # GetParam() = 4-byte object <02-00 00-00> $dots***Failed    0.03 sec
tests/platform/file_rename_test.cpp:12: Failure
67% tests passed, 1 tests failed out of 3
Total Test time (real) =   0.27 sec
The following tests did not run:
	 59 - Rename.InAnAppendOnlyFolder/FlagRefused (Skipped)
The following tests FAILED:
	 61 - Rename.Refused/LinksRefused (Failed)
EOF_ACCOUNT
)
if [ "$account" != "$expected" ]; then
    echo "FAIL: the account differs (< expected, > shown):"
    diff <(echo "$expected") <(echo "$account")
    exit 1
fi
echo "the account names the failure in full and each skipped test once, briefly"
