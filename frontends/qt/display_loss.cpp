#include "frontends/qt/display_loss.h"

#include <xcb/xcb.h>

#include <QGuiApplication>

namespace brelquin {
namespace {

// The program's X connection; null on any other platform, where nothing is ever held back.
xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

bool lost(xcb_connection_t* connection) {
    return connection && xcb_connection_has_error(connection) != 0;
}

// Looks once a step, just before the indicator may handle events: a field read, cheap beside the
// rename.
class HeldBackProgress : public Progress {
  public:
    explicit HeldBackProgress(std::unique_ptr<Progress> shown)
        : shown_(std::move(shown)), connection_(x11Connection()) {}

    void step(long long i, std::string_view item) override {
        heldBack_ = heldBack_ || lost(connection_);
        if (!heldBack_) shown_->step(i, item);
    }

  private:
    std::unique_ptr<Progress> shown_;
    xcb_connection_t* connection_;
    bool heldBack_ = false;
};

}  // namespace

void DisplayLossDialogs::messageBox(const std::string& text,
                                    const std::optional<std::string>& caption) {
    if (lost(x11Connection())) return;
    QtDialogs::messageBox(text, caption);
}

std::unique_ptr<Progress> DisplayLossDialogs::progress(std::string_view title, long long total) {
    return std::make_unique<HeldBackProgress>(QtDialogs::progress(title, total));
}

}  // namespace brelquin
