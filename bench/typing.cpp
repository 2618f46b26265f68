#include "typing.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <chrono>

#include "window_run.h"

namespace brelquin::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Notes when a window has been painted: Qt posts an update request to the window (the widget or
// its QWindow) after a change and paints and flushes all of it there. The filter handles the
// request itself, to note the time after the flush.
class Frames : public QObject {
  public:
    Frames() { qApp->installEventFilter(this); }
    ~Frames() override { qApp->removeEventFilter(this); }
    Clock::time_point last{};

    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() != QEvent::UpdateRequest ||
            !(target->isWindowType() ||
              (target->isWidgetType() && static_cast<QWidget*>(target)->isWindow())))
            return false;
        target->event(event);
        last = Clock::now();
        return true;
    }

    // Runs the event loop until nothing has been painted for `quiet` (at most `limit`).
    void waitUntilStill(std::chrono::milliseconds quiet, std::chrono::seconds limit) {
        const Clock::time_point start = Clock::now();
        while (Clock::now() - start < limit) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            const Clock::time_point since = std::max(last, start);
            if (Clock::now() - since >= quiet) return;
            QTest::qSleep(1);
        }
    }
};

// One key of text `c` to the dialog's window; the seconds until the dialog has painted after it.
double keyToScreen(QFileDialog& dialog, Frames& frames, char c) {
    frames.last = {};
    const Clock::time_point start = Clock::now();
    // Handles the key and lets Qt process what it posted, painting included; whatever it left
    // for later is painted in the wait.
    QTest::keyClick(dialog.windowHandle(), c);
    frames.waitUntilStill(std::chrono::milliseconds(150), std::chrono::seconds(10));
    if (frames.last < start) return -1;
    return std::chrono::duration<double>(frames.last - start).count();
}

Typing typeInto(QFileDialog& dialog) {
    Typing typing;
    Frames frames;
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    QTest::mouseClick(field, Qt::LeftButton);
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8(kTypedPrefix));
    QApplication::sendEvent(field, &commit);
    frames.waitUntilStill(std::chrono::milliseconds(300), std::chrono::seconds(10));
    for (const char* c = kTypedKeys; *c; ++c)
        typing.seconds.push_back(keyToScreen(dialog, frames, *c));
    const QModelIndexList rows = list->selectionModel()->selectedRows();
    typing.selected =
        rows.size() == 1 && rows.front().data().toString() ==
                                QString::fromUtf8(kTypedPrefix) + QString::fromLatin1(kTypedKeys);
    return typing;
}

// Types into the next Qt file dialog once it lists `n` files and has been still, then closes it.
class TypeWhenListed {
  public:
    TypeWhenListed(int n, double settleSeconds) {
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, [this, n, settleSeconds] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* list = dialog ? dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"))
                                : nullptr;
            if (!list || list->model()->rowCount(list->rootIndex()) < n) return;
            poll_.stop();
            QTest::qWait(static_cast<int>(settleSeconds * 1000));
            typing = typeInto(*dialog);
            dialog->reject();
        });
        poll_.start();
    }
    Typing typing;

  private:
    QTimer poll_;
};

}  // namespace

Typing typeIntoDialog(const std::string& folder, int n, double settleSeconds, bool bare) {
    const TypeWhenListed typer(n, settleSeconds);
    if (bare) {
        QFileDialog dialog(nullptr, QStringLiteral("请选择要整理的文件"),
                           QString::fromStdString(folder),
                           QStringLiteral("jpg文件 (*.[jJ][pP][gG])"));
        dialog.setFileMode(QFileDialog::ExistingFiles);
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.exec();
        return typer.typing;
    }
    WindowBeforeTheRead(folder).read();
    return typer.typing;
}

}  // namespace brelquin::bench
