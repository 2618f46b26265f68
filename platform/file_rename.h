#pragma once
// Renaming a file by full paths without ever replacing another file: atomic, never a copy.

#include <string>

namespace brelquin {

// True when the file now has the new path. Fails, changing nothing, when another file has the new
// path, the file does not exist, or the system refuses; equal paths succeed without change when
// the file exists.
bool renameWithoutReplacing(const std::string& from, const std::string& to);

}  // namespace brelquin
