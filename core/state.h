#pragma once
// The program-wide variables through which the actions hand on their results: the four texts and
// lists, the picks that the pass must leave alone, and the folder that it renames in.

#include <memory>
#include <vector>

#include "core/text_list.h"

namespace brelquin {

class HeldFolder;  // platform/held_folder.h, which this layer does not include

struct State {
    MaybeText folderText;                                // chosen by the folder choice
    MaybeText extensionText;                             // taken by the read-list action
    TextList currentFiles = TextList::oneAbsentEntry();  // full paths of the picked files
    // Positions in currentFiles (ascending) of picks that the dialog could not tie to one file:
    // their paths are shown as the dialog showed them, and the pass renames none of them.
    std::vector<long long> unrenamable;
    TextList newNames = TextList::oneAbsentEntry();  // one new full path per current file
    // The folder of the picks, held from the read to the end of the pass: the pass renames in it
    // and nowhere else. Shared only so that this layer needs no more of it than its name.
    std::shared_ptr<const HeldFolder> pickedFolder;
};

// The one instance of the program-wide variables.
State& programState();

// Lets the held folder go, then releases the variables in this order: new-name list, current-file
// list, extension text, folder text.
void exitRoutine(State& state);

}  // namespace brelquin
