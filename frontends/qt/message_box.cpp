#include "frontends/qt/message_box.h"

#include "core/dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace brelquin {
namespace {

void showBox(QMessageBox::Icon icon, const QString& text, const QString& caption) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace

void showMessageBox(const std::string& text, const std::optional<std::string>& caption) {
    showBox(QMessageBox::NoIcon, QString::fromStdString(text),
            QString::fromStdString(caption.value_or(kDefaultCaption)));
}

void showErrorBox(std::string_view text) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fputc('\n', stderr);
        return;
    }
    // Qt's box takes memory. When that fails too, the error stop, already running, writes the
    // text to standard error instead and ends the process.
    showBox(QMessageBox::Critical,
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
            QStringLiteral("错误"));
}

}  // namespace brelquin
