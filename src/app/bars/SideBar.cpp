#include "app/bars/SideBar.h"

#include "base/Lang.h"
#include "base/Theme.h"
#include "base/picture/Picture.h"

#include <QLayout>
#include <QPainter>
#include <QShortcut>

namespace kanvix {
namespace {

constexpr int kEdgeInset = 2;

constexpr struct
{
    SideMode mode;
    const char* icon;
    const char* key;
    LangText name;
} kButtons[] = {
    {SideMode::Objects, ":/DockWidget/Object", "F1", {Lang::DockWidget, "Object"}},
    {SideMode::PageBrowser, ":/DockWidget/Browser", "F2", {Lang::DockWidget, "Page Browser"}},
    {SideMode::Templates, ":/DockWidget/Template", "F3", {Lang::DockWidget, "Templates"}},
};

// Bar and buttons are drawn for a dock on the left, and mirrored for one on the right.
void FaceDock(QPainter& painter, const QWidget& widget)
{
    if (g_DockRight)
        painter.setTransform(QTransform(-1, 0, 0, 1, widget.width(), 0));
}

} // namespace

SideBar::SideBar(QWidget* parent) : QToolBar(parent), m_buttonGroup(new QButtonGroup(this))
{
    setFloatable(false);
    setMovable(false);
    setContentsMargins({});
    // A checked button covers the edge line, and so opens it.
    layout()->setContentsMargins(kEdgeInset, kEdgeInset, kEdgeInset, kEdgeInset);
    setMinimumHeight(180);
    BuildButtons();
}

void SideBar::BuildButtons()
{
    m_buttonGroup->setExclusive(false); // None is checked while the dock is collapsed.
    for (const auto& row : kButtons) {
        auto* button = new SideButton(this);
        button->setIcon(PictureIcon(row.icon));
        button->setCheckable(true);
        // A button's own shortcut would take the focus, and click only after a delay.
        new QShortcut(QKeySequence(row.key), button, button, &SideButton::click);
        m_buttonGroup->addButton(button, int(row.mode));
        addWidget(button);
    }
    SetCurrent();
    slot_UpdateLang();
    connect(m_buttonGroup, &QButtonGroup::idClicked, this,
            [this](int id) { emit signal_SideChange(SideMode(id)); });
}

void SideBar::SetCurrent()
{
    for (QAbstractButton* button : m_buttonGroup->buttons())
        button->setChecked(m_buttonGroup->id(button) == int(g_SideMode));
    update();
}

void SideBar::slot_UpdateLang()
{
    for (const auto& row : kButtons) {
        m_buttonGroup->button(int(row.mode))
            ->setToolTip(QString("%1<font size=2 color=gray> %2</font>").arg(row.name.Translated(), row.key));
    }
}

void SideBar::paintEvent(QPaintEvent*)
{
    constexpr int kShade = 15;
    const QColor inner = g_UIColorSet.uiColor4;
    QLinearGradient ground(0, 0, width(), 0);
    ground.setStops({{0, {inner.red() - kShade, inner.green() - kShade, inner.blue() - kShade}}, {1, inner}});

    QPainter painter(this);
    FaceDock(painter, *this);
    painter.fillRect(rect(), ground);
    painter.fillRect(width() - 1 - kEdgeInset, 0, 1, height(), g_UIColorSet.uiColor3);
}

SideButton::SideButton(QWidget* parent) : QToolButton(parent)
{
    setIconSize({24, 24});
    setFixedSize(30, 48);
    setAttribute(Qt::WA_Hover);
}

void SideButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (isChecked() || (underMouse() && isDown())) {
        const QRect frame = rect().adjusted(0, 1, 0, 0);
        FaceDock(painter, *this);
        painter.fillRect(frame, g_UIColorSet.uiColor3);
        painter.fillRect(frame.adjusted(1, 1, isChecked() ? 0 : -1, -1), g_UIColorSet.uiColor4);
        painter.resetTransform();
    } else if (!underMouse()) {
        painter.setOpacity(0.5);
    }

    const QSize margin = (size() - iconSize()) / 2;
    const QRect square(QPoint(margin.width() + (g_DockRight ? 1 : -1), margin.height()), iconSize());
    icon().paint(&painter, square, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

} // namespace kanvix
