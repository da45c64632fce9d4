#include "app/bars/TabBar.h"

#include "app/MenuBar.h"
#include "app/bars/BarPainting.h"
#include "app/bars/TabBtnWidget.h"
#include "base/Theme.h"
#include "base/picture/Picture.h"
#include "model/Caption.h"
#include "model/MainDoc.h"
#include "widgets/ToolButton.h"

#include <QLayout>

namespace kanvix {

TabBar::TabBar(const MainDoc& doc, MenuBar* menuBar, QWidget* parent)
    : QToolBar(parent), m_doc(doc), m_tabs(new TabBtnWidget(doc, this)),
      m_pageListButton(new ToolButton(this, false, false))
{
    setMovable(false);
    // No margin below, so that the current tab runs into the tool bar.
    layout()->setContentsMargins(2, 3, 2, 0);

    auto* newPageButton = new ToolButton(this, true, false);
    SetToolButtonSize(newPageButton);
    newPageButton->setDefaultAction(menuBar->act_New);

    m_pageListButton->setIcon(PictureIcon(":/Res/PageList"));
    m_pageListButton->setFixedSize(14, 22);
    m_pageListButton->setIconSize({16, 16});
    connect(m_pageListButton, &QToolButton::clicked, this, &TabBar::slot_PageList);

    menuBar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); // So that it is centred like the tabs.
    addWidget(menuBar);
    addWidget(newPageButton);
    addWidget(m_tabs);
    addWidget(m_pageListButton);
}

void TabBar::slot_PageList()
{
    QMenu menu(this);
    for (int index = 0; index < m_doc.PageCount(); ++index) {
        const QString title = ElidedLine(menu.fontMetrics(), m_doc.Pages()[index]->title).replace('&', "&&");
        QAction* entry = menu.addAction(QString("%1. %2").arg(QString::number(index + 1), title), this,
                                        [this, index] { emit m_tabs->signal_ClickTab(index); });
        entry->setCheckable(true);
        entry->setChecked(index + 1 == m_doc.CurrentNumber());
    }
    menu.exec(m_pageListButton->mapToGlobal(m_pageListButton->rect().bottomLeft()));
}

void TabBar::paintEvent(QPaintEvent*)
{
    const UIColorSet& colors = g_UIColorSet;
    QPainter painter(this);
    painter.fillRect(rect(), colors.uiColor4);
    painter.fillRect(0, 0, width(), height() / 2,
                     VerticalGradient(0, height(), {{0, colors.uiColor3}, {1, colors.uiColor4}}));
    painter.fillRect(0, height() - 2, width(), 2, colors.uiColor1);
}

} // namespace kanvix
