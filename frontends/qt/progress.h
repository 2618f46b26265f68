#pragma once
// A modal progress indicator for a long run of steps on the GUI thread: the current item on one
// line and "i / n", no cancel button. It appears only once the run has lasted about half a second,
// and it looks at the clock once a step, doing real work only every few tens of milliseconds: the
// window stays painted while the run costs next to nothing more.

#include <QString>
#include <QtGlobal>
#include <memory>
#include <string_view>

#include "core/dialogs.h"

class QWidget;

namespace brelquin {

class ProgressWindow;

class ProgressIndicator : public Progress {
  public:
    static constexpr qint64 kShowAfterMs = 500;
    static constexpr qint64 kUpdateEveryMs = 40;
    // Milliseconds on the system's monotonic clock.
    static qint64 monotonicMs();
    // The clock the indicator goes by; tests replace it to pace the run.
    static inline qint64 (*clock)() = monotonicMs;

    // Starts the clock; nothing is shown yet. The indicator is centred over `owner`'s window.
    ProgressIndicator(QWidget* owner, std::string_view title, long long total);
    ~ProgressIndicator() override;  // closes the indicator
    ProgressIndicator(const ProgressIndicator&) = delete;
    ProgressIndicator& operator=(const ProgressIndicator&) = delete;

    // Step `i` (1-based) of the total is about to work on `item`.
    void step(long long i, std::string_view item) override {
        if (clock() >= nextUpdateMs_) update(i, item);
    }

  private:
    void update(long long i, std::string_view item);

    QWidget* owner_;
    QString title_;
    long long total_;
    qint64 nextUpdateMs_;
    std::unique_ptr<ProgressWindow> window_;
};

}  // namespace brelquin
