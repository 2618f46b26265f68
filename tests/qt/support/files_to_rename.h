#pragma once
// The files of a pass that a child process renames: 相片/f0001.jpg and on, each holding its name.

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace brelquin::test {

// Makes `count` files in 相片 and returns what the folder holds once the pass has renamed them
// all ("1.jpg=f0001.jpg" and so on, sorted as TempFolder::onDisk gives them).
std::vector<std::string> makeFilesToRename(const TempFolder& temp, int count);

}  // namespace brelquin::test
