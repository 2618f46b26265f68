#include "whole_flow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>

#include "dialog_read.h"
#include "window_run.h"

namespace brelquin::bench {
namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double>(end - start).count();
}

// Answers the modal windows of the flow as they come: the open-file dialog with Ctrl+A in its
// list once it lists the `n` files, then Open; the message box by noting it and pressing OK.
class FlowAnswers {
  public:
    explicit FlowAnswers(int n) {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this, n] { answer(n); });
        poll_.start();
    }
    Clock::time_point listed{}, boxShown{};
    std::string box;

  private:
    void answer(int n) {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            auto* view = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
            auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            if (!view || !buttons || view->model()->rowCount(view->rootIndex()) < n) return;
            if (listed == Clock::time_point{}) listed = Clock::now();
            QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
            if (view->selectionModel()->hasSelection())
                buttons->button(QDialogButtonBox::Open)->click();
        } else if (auto* message = qobject_cast<QMessageBox*>(modal)) {
            boxShown = Clock::now();
            box = message->text().toStdString();
            poll_.stop();
            message->button(QMessageBox::Ok)->click();
        }
    }

    QTimer poll_;
};

}  // namespace

WholeFlow runWholeFlow(const std::string& folder, int n, bool prepare) {
    WindowBeforeTheRead window(folder, prepare);
    QTest::qWait(static_cast<int>(kChoosingTheExtension * 1000));
    FlowAnswers answers(n);
    const Clock::time_point start = Clock::now();
    window.read();
    window.click("按钮3");
    window.click("按钮4");
    return {since(start, answers.boxShown), since(start, answers.listed), answers.box};
}

}  // namespace brelquin::bench
