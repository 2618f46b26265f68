#include "core/filter_text.h"

namespace brelquin {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::vector<std::string_view> partsOf(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t bar = text.find('|', start);
        if (bar == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
}

}  // namespace

std::vector<FilterPair> filterPairs(std::string_view filterText) {
    std::string_view text = filterText;
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    const std::vector<std::string_view> parts = partsOf(text);
    std::vector<FilterPair> pairs;
    for (std::size_t i = 0; i + 1 < parts.size() && !parts[i].empty() && !parts[i + 1].empty();
         i += 2)
        pairs.push_back({parts[i], parts[i + 1]});
    return pairs;
}

}  // namespace brelquin
