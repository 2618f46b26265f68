#pragma once
// The program's one window: twenty units at fixed places, and the bindings of the five actions.

#include <QWidget>
#include <memory>

#include "app/state.h"
#include "app/units.h"
#include "platform/dialogs.h"

namespace brelquin {

inline constexpr int kOuterWidth = 893;
inline constexpr int kOuterHeight = 632;

class MainWindow : public QWidget {
  public:
    MainWindow(State& state, Dialogs& dialogs);
    ~MainWindow() override;

    Units& units() { return *units_; }

    // Shows the window centred on its screen at its outer size.
    void showCentred();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void moveToCentre();
    // Sizes the client area so that the window with its frame is 893 x 632; false while the
    // platform reports no frame.
    bool fitOuterSize();
    std::unique_ptr<Units> units_;
};

}  // namespace brelquin
