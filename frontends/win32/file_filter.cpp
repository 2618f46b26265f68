#include "frontends/win32/file_filter.h"

#include "core/filter_text.h"
#include "frontends/win32/wide_text.h"

namespace brelquin {

std::wstring openFileFilter(const std::string& filterText) {
    std::wstring filter;
    for (const FilterPair& pair : filterPairs(filterText)) {
        filter += wide(pair.description) + L'\0';
        filter += wide(pair.pattern) + L'\0';
    }
    if (!filter.empty()) filter += L'\0';
    return filter;
}

}  // namespace brelquin
