#include "dialog_read.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdio>

#include "bench_dialogs.h"
#include "core/state.h"
#include "frontends/qt/main_window.h"
#include "frontends/qt/qt_dialogs.h"
#include "window_run.h"

namespace brelquin::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Ctrl+A in Qt's own dialog once it lists all `n` files, then its Open button.
bool answerQtDialog(QFileDialog& dialog, int n, Clock::time_point& start) {
    auto* view = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    if (!view || view->model()->rowCount(view->rootIndex()) < n) return false;
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QPushButton* open = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
    if (!open) return false;
    view->setFocus();
    start = Clock::now();
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    open->click();
    return true;
}

// The desktop's dialog is another toolkit's window: keys go to it through the X server.
void answerDesktopDialog(const QString& title, Clock::time_point& start) {
    QProcess activate;
    activate.start(QStringLiteral("xdotool"),
                   {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--name"),
                    title, QStringLiteral("windowactivate"), QStringLiteral("--sync")});
    // Waits with the event loop running, so that the dialog goes on working meanwhile.
    while (activate.state() != QProcess::NotRunning) QTest::qWait(5);
    start = Clock::now();
    auto* keys = new QProcess;
    QObject::connect(keys, &QProcess::finished, keys, &QObject::deleteLater);
    keys->start(QStringLiteral("xdotool"),
                {QStringLiteral("key"), QStringLiteral("--clearmodifiers"),
                 QStringLiteral("ctrl+a"), QStringLiteral("Return")});
}

// Answers the next open-file dialog once it lists the `n` files: Ctrl+A, then Open.
class Answer {
  public:
    Answer(int n, double settleSeconds) {
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, [this, n, settleSeconds] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            const bool own = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
            dialog_ = own ? "Qt's own widget dialog"
                          : "the desktop's dialog through the platform theme " +
                                qEnvironmentVariable("QT_QPA_PLATFORMTHEME").toStdString();
            if (own) {
                if (answerQtDialog(*dialog, n, start_)) poll_.stop();
                return;
            }
            if (!shown_.isValid()) shown_.start();
            if (shown_.elapsed() < settleSeconds * 1000) return;
            poll_.stop();
            answerDesktopDialog(dialog->windowTitle(), start_);
        });
        poll_.start();
    }
    DialogRead result(long long read) const {
        return {std::chrono::duration<double>(Clock::now() - start_).count(), read, dialog_};
    }

  private:
    QTimer poll_;
    QElapsedTimer shown_;
    Clock::time_point start_{};
    std::string dialog_;
};

}  // namespace

DialogRead readThroughDialog(const std::string& folder, int n, double settleSeconds) {
    FolderAndRealDialogs dialogs(folder);
    State state;
    MainWindow window(state, dialogs);
    window.showCentred();
    settle();
    window.findChild<QPushButton*>(QStringLiteral("按钮1"))->click();
    window.units().编辑框3.setText("jpg");
    settle();
    const Answer answer(n, settleSeconds);
    window.findChild<QPushButton*>(QStringLiteral("按钮2"))->click();
    settle();
    return answer.result(static_cast<long long>(state.currentFiles.size()));
}

DialogRead readThroughPlainDialog(const std::string& folder, int n, double settleSeconds) {
    QFileDialog dialog(nullptr, QStringLiteral("请选择要整理的文件"),
                       QString::fromStdString(folder), QStringLiteral("jpg文件 (*.[jJ][pP][gG])"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setWindowModality(Qt::ApplicationModal);
    const Answer answer(n, settleSeconds);
    if (dialog.exec() != QDialog::Accepted) return answer.result(0);
    return answer.result(dialog.selectedFiles().size());
}

}  // namespace brelquin::bench
