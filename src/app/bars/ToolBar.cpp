#include "app/bars/ToolBar.h"

#include "app/bars/BarPainting.h"
#include "base/Theme.h"
#include "widgets/SeparatorV.h"
#include "widgets/ToolButton.h"

#include <QBoxLayout>
#include <QPainter>

namespace kanvix {

ToolBar::ToolBar(QWidget* parent) : QToolBar(parent)
{
    setMovable(false);
    layout()->setSpacing(0);
}

QSize ToolBar::sizeHint() const
{
    return QToolBar::sizeHint() + QSize(0, 2);
}

ToolButton* ToolBar::AddToolButton(QAction* action, Qt::ToolButtonStyle style)
{
    auto* button = new ToolButton(this, true, true);
    button->setIconSize({24, 24});
    button->setToolButtonStyle(style);
    button->setDefaultAction(action);
    addWidget(button);
    return button;
}

void ToolBar::AddSeparator(bool wide)
{
    addWidget(new SeparatorV(this, wide));
}

void ToolBar::AddToolButtons(const QList<QList<QAction*>>& groups)
{
    for (const QList<QAction*>& group : groups) {
        if (&group != &groups.first())
            AddSeparator(false);
        for (QAction* action : group)
            AddToolButton(action);
    }
}

void ToolBar::paintEvent(QPaintEvent*)
{
    const UIColorSet& colors = g_UIColorSet;
    QPainter painter(this);
    painter.fillRect(rect(), VerticalGradient(0, height(), {{0, colors.uiColor1}, {1, colors.uiColor2}}));
    painter.fillRect(0, height() - 2, width(), 1, colors.uiColor3);
    painter.fillRect(0, height() - 1, width(), 1, colors.uiColor4);
}

Space::Space(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->addWidget(new SeparatorV(this, true));
    row->addStretch();
}

} // namespace kanvix
