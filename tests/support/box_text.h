#pragma once
// What tests compare a several-line box and a list with.

#include <string>
#include <vector>

#include "core/text_list.h"

namespace brelquin::test {

// Every text followed by "\r\n": a several-line box's text for these lines.
inline std::string lines(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& t : texts) joined += t + "\r\n";
    return joined;
}

// The entries of a list, absent ones as empty texts.
inline std::vector<std::string> entries(const TextList& list) {
    std::vector<std::string> texts;
    for (long long k = 1; k <= entryCount(list); ++k) texts.push_back(list.entry(k));
    return texts;
}

}  // namespace brelquin::test
