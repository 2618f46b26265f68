#include "frontends/qt/bindings.h"

#include <QListWidget>
#include <QPushButton>
#include <optional>

#include "bindings/action_bindings.h"
#include "frontends/qt/session_end_hold.h"

namespace brelquin {
namespace {

template <typename W>
W* unit(QWidget& window, std::string_view name) {
    return window.findChild<W*>(
        QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

}  // namespace

void bindActions(MainWindow& window, State& state, Dialogs& dialogs) {
    const ActionContext context{window.units(), state, dialogs};
    for (const ActionBinding& binding : actionBindings()) {
        // A pass holds the session end off until it is over, its completion box included.
        auto run = [context, &binding, &window] {
            std::optional<SessionEndHold> hold;
            if (binding.renamesFiles) hold.emplace(window.windowHandle());
            binding.run(context);
        };
        switch (binding.event) {
            case UnitEvent::Clicked:
                QObject::connect(unit<QPushButton>(window, binding.unit), &QPushButton::clicked,
                                 run);
                break;
            case UnitEvent::SelectionChanged:
                QObject::connect(unit<QListWidget>(window, binding.unit),
                                 &QListWidget::itemSelectionChanged, run);
                break;
        }
    }
}

}  // namespace brelquin
