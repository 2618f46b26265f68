#pragma once
// Generated full paths as a user picks them: ASCII and Chinese folder and file names, a share of
// names that already are numbers, a share without the extension "jpg".

#include <string>
#include <vector>

namespace brelquin::bench {

// n paths spread over several folders, for the naming rule alone.
std::vector<std::string> mixedFolderPaths(int n);

// n file names of one folder, as one read of the open-file dialog gives them; with the start
// number 1, entry k of a name that is its own number is "k.jpg". Unique within the folder.
std::vector<std::string> fileNames(int n);

// `folder` + "/" + each name.
std::vector<std::string> inFolder(const std::string& folder, const std::vector<std::string>& names);

}  // namespace brelquin::bench
