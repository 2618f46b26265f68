#pragma once
// The program-wide variables through which the actions hand on their results: the four texts and
// lists, and the picks that the pass must leave alone.

#include <vector>

#include "core/text_list.h"

namespace brelquin {

struct State {
    MaybeText folderText;                                // chosen by the folder choice
    MaybeText extensionText;                             // taken by the read-list action
    TextList currentFiles = TextList::oneAbsentEntry();  // full paths of the picked files
    // Positions in currentFiles (ascending) of picks that the dialog could not tie to one file:
    // their paths are shown as the dialog showed them, and the pass renames none of them.
    std::vector<long long> unrenamable;
    TextList newNames = TextList::oneAbsentEntry();  // one new full path per current file
};

// The one instance of the program-wide variables.
State& programState();

// Releases the variables in this order: new-name list, current-file list, extension text, folder
// text.
void exitRoutine(State& state);

}  // namespace brelquin
