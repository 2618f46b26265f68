#pragma once
// Real files for the rename pass, and the bare system-call loop that the pass is measured against.

#include <string>
#include <utility>
#include <vector>

namespace brelquin::bench {

using PathPairs = std::vector<std::pair<std::string, std::string>>;

// Creates `folder` and in it an empty file for each name, with open(O_CREAT | O_EXCL).
void createFiles(const std::string& folder, const std::vector<std::string>& names);

// Removes `folder` with everything in it.
void removeFolder(const std::string& folder);

// renameat2(RENAME_NOREPLACE) for each pair, in order, nothing else; returns how many succeeded.
long long renameLoop(const PathPairs& pairs);

// The same loop by names in `folder`, held open by a descriptor, as the pass renames: no path
// is looked up beyond the name itself.
long long renameLoopInFolder(const std::string& folder, const PathPairs& names);

// How many of `paths` exist.
long long existing(const std::vector<std::string>& paths);

// The kind of file system that holds `path`, as a short name.
std::string fileSystemName(const std::string& path);

}  // namespace brelquin::bench
