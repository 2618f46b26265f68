#include "core/state.h"

namespace brelquin {

State& programState() {
    static State state;
    return state;
}

void exitRoutine(State& state) {
    state.pickedFolder.reset();
    state.newNames.release();
    state.currentFiles.release();
    state.extensionText.reset();
    state.folderText.reset();
}

}  // namespace brelquin
