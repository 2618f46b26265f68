/*
 * Builds the fixed-size window and keeps its frame centred on the screen. The constructor places
 * the widgets at absolute positions, wraps them in Units and binds the actions last, because the
 * handlers work through those wrappers. The window is first placed by its intended outer size.
 * Once it is shown, a timer polls for the real frame, after which the client area is resized to
 * match and the window is centred again.
 */
#include "app/main_window.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QWindow>
#include <limits>

#include "app/bindings.h"
#include "app/window_icon.h"
#include "platform/fonts.h"
#include "platform/number_edit.h"
#include "platform/single_choice_list.h"

namespace brelquin {
namespace {

// Client size when the platform reports no frame: a fixed Windows frame of 3 pixels and a caption
// of 23 pixels around 887 x 603.
constexpr QSize kDefaultClientSize(887, 603);
// The smallest client area that holds every unit whole.
constexpr QSize kMinimumClientSize(880, 592);

const char* const kCredit = "Brelquin 开发组 敬制";

template <typename W>
W* place(QWidget* parent, const char* name, QRect geometry) {
    auto* w = new W(parent);
    w->setObjectName(QString::fromUtf8(name));
    // The position counts from the parent's corner, so the same numbers land elsewhere when a unit
    // is moved into a frame.
    w->setGeometry(geometry);
    return w;
}

QLineEdit* lineBox(QWidget* parent, const char* name, QRect geometry) {
    auto* box = place<QLineEdit>(parent, name, geometry);
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Qt's default of 32767 characters would cut a text that an action sets, such as a filter
    // text that grows with every read.
    box->setMaxLength(std::numeric_limits<int>::max());
    return box;
}

QPlainTextEdit* linesBox(QWidget* parent, const char* name, QRect geometry) {
    auto* box = place<QPlainTextEdit>(parent, name, geometry);
    box->setReadOnly(true);
    box->setUndoRedoEnabled(false);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A scroll bar that is always there keeps the text width constant, so lines do not wrap anew
    // when the text outgrows the box.
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    box->setTabChangesFocus(true);
    box->setFocusPolicy(Qt::StrongFocus);
    return box;
}

QLabel* label(QWidget* parent, const char* name, QRect geometry, const char* caption,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = place<QLabel>(parent, name, geometry);
    l->setText(QString::fromUtf8(caption));
    // Without this, Qt guesses the format and would render a text that looks like markup as rich
    // text.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(alignment);
    l->setWordWrap(false);
    l->setBackgroundRole(QPalette::Button);
    l->setForegroundRole(
        QPalette::WindowText);  // not the ButtonText that the background role implies
    l->setAutoFillBackground(true);
    return l;
}

QPushButton* button(QWidget* parent, const char* name, QRect geometry, const char* caption) {
    auto* b = place<QPushButton>(parent, name, geometry);
    b->setText(QString::fromUtf8(caption));
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

QGroupBox* frame(QWidget* parent, const char* name, QRect geometry, const char* caption) {
    auto* f = place<QGroupBox>(parent, name, geometry);
    f->setTitle(QString::fromUtf8(caption));
    f->setAlignment(Qt::AlignLeft);
    return f;
}

}  // namespace

MainWindow::MainWindow(State& state, Dialogs& dialogs) {
    setObjectName(QStringLiteral("window"));
    setWindowTitle(QStringLiteral("Brelquin"));
    // CustomizeWindowHint drops the default title-bar hints, so only those named here apply;
    // minimise and maximise are not among them.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(programIcon());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    // Provisional until fitOuterSize() sees a frame: 887 + 2 x 3 = 893 and 603 + 2 x 3 + 23 = 632,
    // the outer size.
    setFixedSize(kDefaultClientSize);

    // The frames first, so that they lie lowest in the stacking order.
    QGroupBox* 分组框2 = frame(this, "分组框2", {16, 8, 496, 168}, "第一步");
    QGroupBox* 分组框3 = frame(this, "分组框3", {8, 184, 504, 144}, "第二步");
    QGroupBox* 分组框4 = frame(this, "分组框4", {16, 336, 488, 248}, "第三步");
    QGroupBox* 分组框1 = frame(this, "分组框1", {528, 8, 352, 584}, "");

    QLineEdit* 编辑框1 = lineBox(this, "编辑框1", {80, 40, 264, 40});
    // This hint is ordinary text in grey, not a Qt placeholder, so reading the box before anything
    // replaces it returns the hint itself.
    编辑框1->setText(QStringLiteral("点击右侧按钮选择要整理的文件夹……"));
    setRoleColour(编辑框1, QPalette::Text, kLightGrey);
    QPushButton* 按钮1 = button(this, "按钮1", {368, 40, 120, 40}, "选择");
    QLabel* 标签1 = label(this, "标签1", {56, 104, 104, 48}, "欲整理文件扩展名：");
    QLineEdit* 编辑框3 = lineBox(this, "编辑框3", {168, 112, 96, 32});
    auto* 列表框1 = place<SingleChoiceList>(this, "列表框1", {272, 88, 80, 80});
    列表框1->setSelectionMode(QAbstractItemView::SingleSelection);
    列表框1->setSortingEnabled(false);
    列表框1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    列表框1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    列表框1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // The row height is stored in each item below, so a later change of the list's font would not
    // alter it. A font 15 pixels high gives rows of 16.
    const int itemHeight = 列表框1->fontMetrics().height() + 1;
    for (const char* extension :
         {"jpg", "bmp", "gif", "png", "rar", "zip", "doc", "xls", "ppt", "txt", "htm", "html"}) {
        // Passing the list as parent both appends the item and hands its ownership to the list.
        auto* item = new QListWidgetItem(QString::fromUtf8(extension), 列表框1);
        item->setSizeHint(QSize(0, itemHeight));
    }

    QPlainTextEdit* 编辑框2 = linesBox(this, "编辑框2", {32, 200, 280, 112});
    QPushButton* 按钮2 = button(this, "按钮2", {368, 216, 120, 48}, "读取文件列表");
    QLabel* 标签2 = label(this, "标签2", {352, 280, 136, 32}, "");
    标签2->setFont(unitFont(FontFace::Song, 16));
    setRoleColour(标签2, QPalette::WindowText, kBlue);

    QLabel* 标签3 = label(this, "标签3", {168, 352, 112, 40}, "命名起始编号：");
    标签3->setFont(unitFont(FontFace::Song, 16));
    auto* 编辑框5 = place<NumberEdit>(this, "编辑框5", {288, 352, 88, 40});
    编辑框5->setFont(unitFont(FontFace::Song, 19));
    编辑框5->setAlignment(Qt::AlignCenter);
    编辑框5->setText(QStringLiteral("1"));
    QLabel* 标签4 = label(this, "标签4", {392, 352, 80, 40}, "");
    标签4->setFont(unitFont(FontFace::Song, 16));
    QPlainTextEdit* 编辑框4 = linesBox(this, "编辑框4", {32, 400, 288, 160});
    QPushButton* 按钮3 = button(this, "按钮3", {352, 456, 120, 48}, "预处理");

    // The one unit placed inside a frame instead of the window: 48, 32 within 分组框1 at 528, 8 is
    // 576, 40 in window coordinates.
    QLabel* 标签5 = label(分组框1, "标签5", {48, 32, 264, 96}, kCredit, Qt::AlignCenter);
    标签5->setFont(unitFont(FontFace::Kai, 21));
    setRoleColour(标签5, QPalette::WindowText, kRed);
    QPushButton* 按钮4 = button(this, "按钮4", {592, 144, 232, 96}, "开始整理");
    按钮4->setFont(unitFont(FontFace::Hei, 20));
    QPlainTextEdit* 日志框 = linesBox(this, "日志框", {560, 256, 304, 304});
    日志框->setFont(unitFont(FontFace::Song, 14));

    // The other units are mostly siblings of the frames, not children, so a frame above them would
    // cover them and take their clicks. Each call puts its frame at the very bottom, which leaves
    // 分组框4 lowest.
    for (QGroupBox* f : {分组框1, 分组框2, 分组框3, 分组框4}) f->lower();

    // The classic look: sunken three-dimensional edges and frames that draw no panel of their own.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        // setStyle() does not take ownership, so the window is made the owner. A style set on a
        // widget does not reach its children either, hence the loop, which covers only widgets
        // that exist by now. If the factory has no such style, the application's style stays.
        classic->setParent(this);
        setStyle(classic);
        for (QWidget* w : findChildren<QWidget*>()) w->setStyle(classic);
    }

    // 按钮1 is the only button enabled at the start, so work begins with choosing a folder.
    按钮2->setEnabled(false);
    按钮3->setEnabled(false);
    按钮4->setEnabled(false);

    // The pairs must be set front to back, each starting where the last one ended: 11 units give
    // 10 calls. A new unit that takes the focus needs its place here.
    QWidget* tabOrder[] = {编辑框1, 按钮1,   编辑框3, 列表框1, 编辑框2, 按钮2,
                           编辑框5, 编辑框4, 按钮3,   按钮4,   日志框};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // The values are matched by position, so their order must follow the members of Units exactly.
    // Two swapped units of the same type would still compile, but the actions would then work on
    // the wrong widget.
    units_.reset(new Units{EditBox(编辑框1), EditBox(编辑框2), EditBox(编辑框3), EditBox(编辑框4),
                           EditBox(编辑框5), EditBox(日志框), Label(标签1), Label(标签2),
                           Label(标签3), Label(标签4), Label(标签5), Button(按钮1), Button(按钮2),
                           Button(按钮3), Button(按钮4), ListBox(列表框1)});

    // Esc closes the window wherever the focus is.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    // Bound last, so that filling the units above cannot run an action. The handlers keep
    // references to *units_, which therefore must not be replaced afterwards, and to state and
    // dialogs, which the caller must keep alive.
    bindActions(*units_, state, dialogs);
}

// Members are destroyed before the QWidget base deletes the child widgets, so the wrappers go
// while their widgets still exist.
MainWindow::~MainWindow() = default;

// Centres by the intended outer size, not the current one. On a 1920 x 1080 screen at 0, 0 the
// corner goes to 513, 224; on one smaller than the window the offsets turn negative and the corner
// lies off the screen.
void MainWindow::moveToCentre() {
    const QRect screen =
        (this->screen() ? this->screen() : QGuiApplication::primaryScreen())->geometry();
    const QPoint topLeft(screen.left() + (screen.width() - kOuterWidth) / 2,
                         screen.top() + (screen.height() - kOuterHeight) / 2);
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
    // Polls every 50 ms and gives up after 20 failed looks, leaving the default client size. The
    // timer is removed with deleteLater() because this code runs inside its own signal.
    connect(look, &QTimer::timeout, this, [this, look, tries = 0]() mutable {
        if (fitOuterSize() || ++tries == 20) look->deleteLater();
    });
    look->start(50);
}

bool MainWindow::fitOuterSize() {
    const QSize frameSize = frameGeometry().size() - geometry().size();
    if (frameSize.width() <= 0 && frameSize.height() <= 0) return false;
    // A frame of 6 x 29 gives a client area of 887 x 603. One of 16 x 39 would give 877 x 593,
    // which is widened to 880 x 593 so that no unit is cut; the window is then 896 wide, beyond
    // its intended width.
    const QSize client = QSize(kOuterWidth, kOuterHeight) - frameSize;
    setFixedSize(client.expandedTo(kMinimumClientSize));
    moveToCentre();
    return true;
}

}  // namespace brelquin
