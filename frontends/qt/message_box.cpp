#include "frontends/qt/message_box.h"

#include "core/dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace brelquin {
namespace {

void showBox(QMessageBox::Icon icon, const std::string& text, const std::string& caption) {
    QMessageBox box(icon, QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace

void showMessageBox(const std::string& text, const std::optional<std::string>& caption) {
    showBox(QMessageBox::NoIcon, text, caption.value_or(kDefaultCaption));
}

void showErrorBox(const std::string& text) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        std::fputs(text.c_str(), stderr);
        std::fputc('\n', stderr);
        return;
    }
    showBox(QMessageBox::Critical, text, "错误");
}

}  // namespace brelquin
