#include "dialog_read.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "window_run.h"

namespace brelquin::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Whether Qt's own dialog lists all `n` files.
bool listsAll(QFileDialog& dialog, int n) {
    auto* view = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    return view && view->model()->rowCount(view->rootIndex()) >= n;
}

// Waits until the list's model has been still for a second (at most `limit` seconds): once it
// lists a folder, Qt's file model goes on reading each file's details and sorts again as they
// come, and a user acts on the list as it then stands.
void waitUntilStill(QFileDialog& dialog, double limit) {
    auto* view = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    QAbstractItemModel* model = view->model();
    QElapsedTimer still, waited;
    still.start();
    waited.start();
    QObject context;
    const auto changed = [&] { still.restart(); };
    QObject::connect(model, &QAbstractItemModel::dataChanged, &context, changed);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, &context, changed);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, &context, changed);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, &context, changed);
    while (still.elapsed() < 1000 && waited.elapsed() < limit * 1000) QTest::qWait(20);
}

// Ctrl+A in the list of Qt's own dialog, the name field keeping the focus (with the focus in a
// view, a bare QFileDialog writes 100,000 names into the field and checks each of them in a time
// that grows with the square of their number), then its Open button once the selection is made.
// (With an assistive technology listening, Qt hands each key to the accessibility registry first
// and handles it when the registry answers.)
void answerQtDialog(QFileDialog& dialog, Clock::time_point& start) {
    auto* view = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QPushButton* open = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
    if (!open) return;
    start = Clock::now();
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    // Without the selection, Open stays disabled and the read fails as reads none.
    if (QTest::qWaitFor([&] { return view->selectionModel()->hasSelection(); }, 60'000))
        open->click();
    else
        dialog.reject();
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

// After the read, the longest that the window's thread goes without handling its events within
// `seconds`: a click in that time waits as long. (GTK's dialog goes on working in this thread
// after it has closed.)
double longestWaitAfterRead(double seconds) {
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0, longest = 0;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, clock.elapsed() - last);
        last = clock.elapsed();
    });
    tick.start();
    QTest::qWait(static_cast<int>(seconds * 1000));
    return static_cast<double>(std::max(longest, clock.elapsed() - last)) / 1000.0;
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
                if (!listsAll(*dialog, n)) return;
                listed_ = Clock::now();
                poll_.stop();
                waitUntilStill(*dialog, settleSeconds);
                answerQtDialog(*dialog, start_);
                return;
            }
            if (!shown_.isValid()) shown_.start();
            if (shown_.elapsed() < settleSeconds * 1000) return;
            poll_.stop();
            answerDesktopDialog(dialog->windowTitle(), start_);
        });
        poll_.start();
    }
    DialogRead result(long long read, Clock::time_point opened) const {
        DialogRead r{std::chrono::duration<double>(Clock::now() - start_).count(), read, dialog_};
        if (listed_ != Clock::time_point{})
            r.listedSeconds = std::chrono::duration<double>(listed_ - opened).count();
        return r;
    }

  private:
    QTimer poll_;
    QElapsedTimer shown_;
    Clock::time_point start_{}, listed_{};
    std::string dialog_;
};

}  // namespace

DialogRead readThroughDialog(const std::string& folder, int n, double settleSeconds) {
    WindowBeforeTheRead window(folder);
    QTest::qWait(static_cast<int>(kChoosingTheExtension * 1000));
    const Answer answer(n, settleSeconds);
    const Clock::time_point clicked = Clock::now();
    window.read();
    settle();
    DialogRead read =
        answer.result(static_cast<long long>(window.state().currentFiles.size()), clicked);
    read.answerSeconds = read.dialog.rfind("Qt's own", 0) == 0
                             ? -1
                             : longestWaitAfterRead(std::min(30.0, 5.0 + n / 5000.0));
    return read;
}

DialogRead readThroughPlainDialog(const std::string& folder, int n, double settleSeconds) {
    QFileDialog dialog(nullptr, QStringLiteral("请选择要整理的文件"),
                       QString::fromStdString(folder), QStringLiteral("jpg文件 (*.[jJ][pP][gG])"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setWindowModality(Qt::ApplicationModal);
    const Answer answer(n, settleSeconds);
    const Clock::time_point opened = Clock::now();
    if (dialog.exec() != QDialog::Accepted) return answer.result(0, opened);
    return answer.result(dialog.selectedFiles().size(), opened);
}

double listThroughPlainDialog(const std::string& folder, int n, double settleSeconds) {
    QFileDialog dialog(nullptr, QStringLiteral("请选择要整理的文件"),
                       QString::fromStdString(folder), QStringLiteral("jpg文件 (*.[jJ][pP][gG])"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    const Clock::time_point start = Clock::now();
    dialog.show();
    if (!QTest::qWaitFor([&] { return listsAll(dialog, n); }, 600'000)) return -1;
    const double listed = std::chrono::duration<double>(Clock::now() - start).count();
    waitUntilStill(dialog, settleSeconds);
    dialog.reject();
    return listed;
}

}  // namespace brelquin::bench
