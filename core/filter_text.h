#pragma once
// The open-file dialog's filter text: a list of "description|pattern|" pairs, each part followed
// by "|". Each front end turns the pairs into its own dialog's list of file types.

#include <string_view>
#include <vector>

namespace brelquin {

struct FilterPair {
    std::string_view description, pattern;  // parts of the filter text given
    bool operator==(const FilterPair&) const = default;
};

// White space at the end is removed and the text read as completed with "||" unless it already
// ends so: the pairs end at the first empty part, as a list of zero-terminated texts ends at two
// zeros. No pair: no filter at all.
std::vector<FilterPair> filterPairs(std::string_view filterText);

}  // namespace brelquin
