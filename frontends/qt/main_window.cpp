#include "frontends/qt/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QWindow>
#include <limits>

#include "core/units_assembly.h"
#include "core/window_description.h"
#include "core/window_place.h"
#include "frontends/qt/conversions.h"
#include "frontends/qt/fonts.h"
#include "frontends/qt/line_box.h"
#include "frontends/qt/lines_box.h"
#include "frontends/qt/number_edit.h"
#include "frontends/qt/qt_units.h"
#include "frontends/qt/single_choice_list.h"
#include "frontends/qt/unit_palette.h"
#include "frontends/qt/window_icon.h"

namespace brelquin {
namespace {

// Client size when the platform reports no frame: a fixed Windows frame of 3 pixels and a caption
// of 23 pixels around 887 x 603.
constexpr QSize kDefaultClientSize(887, 603);

Qt::Alignment alignmentOf(const UnitDescription& unit) {
    return unit.alignment == Alignment::Centre ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
}

QLineEdit* lineBox(const UnitDescription& unit, QWidget* parent) {
    auto* box = unit.wholeNumber ? new NumberEdit(parent) : new QLineEdit(parent);
    // Qt's default of 32767 characters would cut a text that an action sets, such as a filter
    // text that grows with every read.
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setAlignment(alignmentOf(unit));
    box->setText(fromUtf8(unit.text));
    return box;
}

QPlainTextEdit* linesBox(QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    box->setReadOnly(true);
    box->setUndoRedoEnabled(false);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    box->setTabChangesFocus(true);
    box->setFocusPolicy(Qt::StrongFocus);
    return box;
}

QLabel* label(const UnitDescription& unit, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setText(fromUtf8(unit.text));
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(alignmentOf(unit));
    l->setWordWrap(false);
    l->setBackgroundRole(QPalette::Button);
    l->setForegroundRole(QPalette::WindowText);  // not the ButtonText that the background implies
    l->setAutoFillBackground(true);
    return l;
}

QPushButton* button(const UnitDescription& unit, QWidget* parent) {
    auto* b = new QPushButton(fromUtf8(unit.text), parent);
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setFocusPolicy(Qt::StrongFocus);
    b->setEnabled(!unit.disabled);
    return b;
}

QListWidget* listBox(QWidget* parent) {
    auto* list = new SingleChoiceList(parent);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSortingEnabled(false);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    const int itemHeight = list->fontMetrics().height() + 1;
    for (std::string_view extension : mainWindowDescription().extensions) {
        auto* item = new QListWidgetItem(fromUtf8(extension), list);
        item->setSizeHint(QSize(0, itemHeight));
    }
    return list;
}

QGroupBox* frame(const UnitDescription& unit, QWidget* parent) {
    auto* f = new QGroupBox(fromUtf8(unit.text), parent);
    f->setAlignment(Qt::AlignLeft);
    return f;
}

}  // namespace

QWidget* MainWindow::createUnit(const UnitDescription& unit, QWidget* parent) {
    QWidget* w = nullptr;
    switch (unit.kind) {
        case UnitKind::GroupBox:
            w = frame(unit, parent);
            break;
        case UnitKind::EditBox:
            if (unit.severalLines) {
                auto* box = linesBox(parent);
                editBoxes_[unit.name] = std::make_unique<QtLinesBox>(box);
                w = box;
            } else {
                auto* box = lineBox(unit, parent);
                editBoxes_[unit.name] = std::make_unique<QtLineBox>(box);
                w = box;
            }
            break;
        case UnitKind::Label: {
            auto* l = label(unit, parent);
            labels_[unit.name] = std::make_unique<QtLabel>(l);
            w = l;
            break;
        }
        case UnitKind::Button:
            w = button(unit, parent);  // its unit once the one that takes its focus exists
            break;
        case UnitKind::ListBox: {
            auto* list = listBox(parent);
            listBoxes_[unit.name] = std::make_unique<QtListBox>(list);
            w = list;
            break;
        }
    }
    w->setObjectName(fromUtf8(unit.name));
    // Buttons, labels and frames are announced by their own texts.
    if (!unit.accessibleName.empty()) w->setAccessibleName(fromUtf8(unit.accessibleName));
    w->setGeometry(unit.geometry.left, unit.geometry.top, unit.geometry.width,
                   unit.geometry.height);
    if (unit.font.face != FontFace::Default)
        w->setFont(unitFont(unit.font.face, unit.font.pixelHeight));
    setUnitColours(w, unit, palette());
    return w;
}

MainWindow::MainWindow() {
    const WindowDescription& window = mainWindowDescription();
    setObjectName(QStringLiteral("window"));
    setWindowTitle(fromUtf8(window.title));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(programIcon());
    setFont(defaultGuiFont(QApplication::font()));  // before the units, which inherit it
    setPalette(windowPalette(QApplication::palette()));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setFixedSize(kDefaultClientSize);

    std::map<std::string_view, QWidget*> widgets;
    for (const UnitDescription& unit : window.units) {
        QWidget* parent = unit.parent.empty() ? this : widgets.at(unit.parent);
        widgets[unit.name] = createUnit(unit, parent);
    }
    for (std::string_view name : window.stackingOrder) widgets.at(name)->raise();
    for (const UnitDescription& unit : window.units) {
        if (unit.kind != UnitKind::Button) continue;
        QWidget* focusWhenDisabled =
            unit.focusWhenDisabled.empty() ? nullptr : widgets.at(unit.focusWhenDisabled);
        buttons_[unit.name] = std::make_unique<QtButton>(
            static_cast<QPushButton*>(widgets.at(unit.name)), focusWhenDisabled);
    }

    // The classic look: sunken three-dimensional edges and frames that draw no panel of their own.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        classic->setParent(this);
        setStyle(classic);
        for (QWidget* w : findChildren<QWidget*>()) w->setStyle(classic);
    }

    for (std::size_t i = 1; i < window.tabOrder.size(); ++i)
        QWidget::setTabOrder(widgets.at(window.tabOrder[i - 1]), widgets.at(window.tabOrder[i]));

    units_ = assembleUnits(editBoxes_, labels_, buttons_, listBoxes_);

    // Esc closes the window wherever the focus is.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

MainWindow::~MainWindow() = default;

void MainWindow::moveToCentre() {
    const WindowDescription& window = mainWindowDescription();
    // The work area: the screen without the panels and docks that the desktop reserves.
    const QRect work =
        (this->screen() ? this->screen() : QApplication::primaryScreen())->availableGeometry();
    const Point at = centredOnWorkArea({work.left(), work.top(), work.width(), work.height()},
                                       window.outerWidth, window.outerHeight);
    const QPoint topLeft(at.x, at.y);
    // The frame's corner is what is centred; once the window exists, place the frame itself.
    if (windowHandle())
        windowHandle()->setFramePosition(topLeft);
    else
        move(topLeft);
}

void MainWindow::showCentred() {
    moveToCentre();
    show();
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window manager reports the frame some time after the window is mapped, if at all: look
    // for it a few times during the first second.
    auto* look = new QTimer(this);
    connect(look, &QTimer::timeout, this, [this, look, tries = 0]() mutable {
        if (fitOuterSize() || ++tries == 20) look->deleteLater();
    });
    look->start(50);
}

// An action that waits on the user or shows its progress has a modal window up, and only then
// does the program take events while an action runs. The window is not closed under it (the
// rename pass would go on with no log and no window): a close request or the application's quit
// is refused, and counts again once the action is over.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (QApplication::activeModalWidget() != nullptr) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

bool MainWindow::fitOuterSize() {
    const WindowDescription& window = mainWindowDescription();
    const QSize frameSize = frameGeometry().size() - geometry().size();
    if (frameSize.width() <= 0 && frameSize.height() <= 0) return false;
    const QSize client = QSize(window.outerWidth, window.outerHeight) - frameSize;
    const Size minimum = minimumClientSize(window);
    setFixedSize(client.expandedTo(QSize(minimum.width, minimum.height)));
    moveToCentre();
    return true;
}

}  // namespace brelquin
