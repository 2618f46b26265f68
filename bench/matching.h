#pragma once
// The chosen paths found again among their folder's entries by their bytes, as every read through
// a real dialog does, against a bare read of the folder.

#include <string>

namespace brelquin::bench {

struct MatchTimes {
    double baseline = 0;  // opendir/readdir over the folder, each name kept
    double matching = 0;  // every path of the folder matched back to its bytes
};

// The folder holds exactly the files whose paths are matched.
MatchTimes matchFolder(const std::string& folder, int rounds);

}  // namespace brelquin::bench
