#pragma once
class QApplication;

namespace brelquin {

// Qt's own texts (message box buttons, file dialog labels) in Chinese, whatever the locale.
// Returns false when the translation is not installed.
bool loadChineseQtTexts(QApplication& app);

}  // namespace brelquin
