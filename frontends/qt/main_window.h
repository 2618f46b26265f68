#pragma once
// The program's one window, built from the window description: twenty units at fixed places. The
// start-up binds the actions to it (bindings.h).

#include <QWidget>
#include <map>
#include <memory>
#include <string_view>

#include "core/units.h"

namespace brelquin {

struct UnitDescription;

class MainWindow : public QWidget {
  public:
    MainWindow();
    ~MainWindow() override;

    Units& units() { return *units_; }

    // Shows the window at its outer size, centred on its screen's work area.
    void showCentred();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* createUnit(const UnitDescription& unit, QWidget* parent);
    void moveToCentre();
    // Sizes the client area so that the window with its frame has its outer size; false while the
    // platform reports no frame.
    bool fitOuterSize();

    // The units as the actions see them, by name.
    std::map<std::string_view, std::unique_ptr<EditBox>> editBoxes_;
    std::map<std::string_view, std::unique_ptr<Label>> labels_;
    std::map<std::string_view, std::unique_ptr<Button>> buttons_;
    std::map<std::string_view, std::unique_ptr<ListBox>> listBoxes_;
    std::unique_ptr<Units> units_;
};

}  // namespace brelquin
