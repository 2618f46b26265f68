/*
 * Works out the new names from the current-file list, the extension text and the typed start
 * number, then shows them and logs the counts. No file is renamed here: the list left in the state
 * is what the rename pass later pairs by position with the current files.
 */
#include "renaming/rename_preview.h"

#include "core/naming_rule.h"
#include "core/text_ops.h"

namespace brelquin {

void renamePreview(Units& units, State& state) {
    units.编辑框4.setText("");
    const std::int32_t startNumber = toInteger(units.编辑框5.text());
    NamingOutcome outcome =
        applyNamingRule(state.currentFiles, textOf(state.extensionText), startNumber);
    state.newNames = std::move(outcome.newNames);
    const long long count = entryCount(state.newNames);

    // One block for all lines: the same text as appending line by line, without re-reading the box.
    units.编辑框4.append(linesOf(state.newNames));

    units.日志框.append(concat({"共计指定", units.标签2.caption(), "\r\n"}));
    // With no unchanged file both lines are left out; 5 names with 2 unchanged give the counts 2
    // and 3.
    if (outcome.unchangedCount > 0) {
        units.日志框.append(
            concat({"无需更改的文件共计", integerToText(outcome.unchangedCount), "个\r\n"}));
        const double toChange = static_cast<double>(count - outcome.unchangedCount);
        units.日志框.append(concat({"需要更改的文件共计", realToText(toChange), "个\r\n"}));
    }

    units.按钮4.setDisabled(false);
    units.按钮3.setDisabled(true);
}

}  // namespace brelquin
