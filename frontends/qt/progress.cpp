#include "frontends/qt/progress.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <chrono>
#include <string>

#include "core/shown_text.h"

namespace brelquin {

// A dialog that the user cannot close: no close button, and neither Esc nor Alt+F4 closes it, so
// its modality holds until the run is over.
class ProgressWindow : public QDialog {
  public:
    ProgressWindow(QWidget* owner, const QString& title)
        : QDialog(owner ? owner->window() : nullptr,
                  Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
        setWindowTitle(title);
        setWindowModality(Qt::ApplicationModal);
        item_ = new QLabel(this);
        item_->setTextFormat(Qt::PlainText);
        item_->setFixedWidth(kItemWidth);
        count_ = new QLabel(this);
        count_->setTextFormat(Qt::PlainText);
        bar_ = new QProgressBar(this);
        bar_->setRange(0, kBarSteps);
        bar_->setTextVisible(false);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(item_);
        layout->addWidget(count_);
        layout->addWidget(bar_);
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }

    // Step i of total is under way on `item`.
    void show(long long i, long long total, std::string_view item) {
        const std::string shown = shownOnOneLine(item);
        const QString text = QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
        item_->setText(item_->fontMetrics().elidedText(text, Qt::ElideMiddle, kItemWidth));
        count_->setText(QStringLiteral("%1 / %2").arg(i).arg(total));
        bar_->setValue(total > 0 ? static_cast<int>((i - 1) * kBarSteps / total) : 0);
        if (!isVisible()) QDialog::show();
    }

    void reject() override {}

  protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }

  private:
    static constexpr int kItemWidth = 420;
    static constexpr int kBarSteps = 1000;
    QLabel* item_;
    QLabel* count_;
    QProgressBar* bar_;
};

qint64 ProgressIndicator::monotonicMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

ProgressIndicator::ProgressIndicator(QWidget* owner, std::string_view title, long long total)
    : owner_(owner),
      title_(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()))),
      total_(total),
      nextUpdateMs_(clock() + kShowAfterMs) {}

ProgressIndicator::~ProgressIndicator() = default;

void ProgressIndicator::update(long long i, std::string_view item) {
    if (!window_) window_ = std::make_unique<ProgressWindow>(owner_, title_);
    window_->show(i, total_, item);
    // Paints the indicator and the window under it; input to other windows is blocked meanwhile.
    QCoreApplication::processEvents();
    nextUpdateMs_ = clock() + kUpdateEveryMs;
}

}  // namespace brelquin
