#include "frontends/qt/file_dialog/busy_cursor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace brelquin {
namespace {

class LargeSelectionWatch : public QObject {
  public:
    LargeSelectionWatch(QAbstractItemView* view) : QObject(view), view_(view) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::KeyPress || type == QEvent::MouseButtonPress ||
             type == QEvent::MouseButtonDblClick) &&
            view_->model() && view_->model()->rowCount(view_->rootIndex()) >= kLargeChoice) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            // Runs once the event, with the selection change it brings, has been handled.
            QTimer::singleShot(0, [] { QApplication::restoreOverrideCursor(); });
        }
        return false;
    }

  private:
    QAbstractItemView* view_;
};

}  // namespace

BusyCursor::BusyCursor(bool busy) : busy_(busy) {
    if (busy_) QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor() {
    if (busy_) QApplication::restoreOverrideCursor();
}

void showBusyOnLargeSelections(QFileDialog& dialog) {
    for (const char* name : {"listView", "treeView"}) {
        auto* view = dialog.findChild<QAbstractItemView*>(QLatin1String(name));
        if (!view) continue;
        auto* watch = new LargeSelectionWatch(view);
        view->installEventFilter(watch);
        view->viewport()->installEventFilter(watch);
    }
}

}  // namespace brelquin
