#pragma once
// The one rule by which a held folder knows its entries among the full paths that the dialogs
// give, on every system alike but for the characters that separate names.

#include <optional>
#include <string>
#include <string_view>

namespace brelquin {

// The name of `path` where the path lies directly in the folder whose path and separator are
// `prefix`; none where it lies elsewhere or deeper (a name holds none of `separators`).
inline std::optional<std::string> entryNameIn(const std::string& prefix, const std::string& path,
                                              std::string_view separators) {
    if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0)
        return std::nullopt;
    std::string name = path.substr(prefix.size());
    if (name.find_first_of(separators) != std::string::npos) return std::nullopt;
    return name;
}

}  // namespace brelquin
