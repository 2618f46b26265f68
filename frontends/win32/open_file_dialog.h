#pragma once
#include <windows.h>

#include <commdlg.h>

#include <functional>
#include <string>
#include <vector>

#include "core/dialogs.h"

namespace brelquin {

// The dialog as the system shows it for a request: TRUE once the user has chosen, the names in the
// request's buffer; otherwise FALSE, with CommDlgExtendedError()'s reason in `error` (0 for a
// cancel). Tests put their own in its place to see the request handed to the system.
using OpenFileCall = std::function<BOOL(OPENFILENAMEW& request, DWORD& error)>;

// GetOpenFileNameW.
BOOL systemOpenFileCall(OPENFILENAMEW& request, DWORD& error);

// The common open-file dialog, Explorer style, as the system shows it: several existing files at
// once, in `initialFolder`, with the "description|pattern|" pairs of `filter` (empty: none) and
// the pair `filterIndex` (0-based) chosen. The files in the dialog's order, however many; empty
// on a cancel.
std::vector<PickedFile> chooseFiles(HWND owner, const std::string& title, const std::string& filter,
                                    int filterIndex, const std::string& initialFolder,
                                    const OpenFileCall& call = systemOpenFileCall);

}  // namespace brelquin
