#include "panels/dock/CenterWidget.h"

#include "base/Theme.h"

#include <QBoxLayout>
#include <QPainter>

namespace kanvix {

CenterWidget::CenterWidget(MainDoc& doc, CustomizeLibrary& library, QWidget* parent)
    : QWidget(parent), m_categories(new TabWidget(this)), m_items(new ItemWidget(library, this)),
      m_pages(new PiecesView(doc, this)), m_templates(new TemplateView(this)), m_box(new QVBoxLayout(this))
{
    m_box->setContentsMargins({});
    m_box->setSpacing(0);
    m_box->addWidget(m_categories);
    m_box->addWidget(m_items);
    m_box->addWidget(m_pages);
    m_box->addWidget(m_templates);
    ShowPanel(SideMode::Objects);
    connect(m_categories, &TabWidget::signal_LoadItem, m_items, &ItemWidget::slot_LoadItem);
}

void CenterWidget::ShowPanel(SideMode mode)
{
    m_categories->setVisible(mode == SideMode::Objects);
    m_items->setVisible(mode == SideMode::Objects);
    m_pages->setVisible(mode == SideMode::PageBrowser);
    m_templates->setVisible(mode == SideMode::Templates);
}

void CenterWidget::LoadPanel(SideMode mode)
{
    m_pages->Stop();
    m_templates->Model().Stop();
    if (mode == SideMode::PageBrowser) {
        m_pages->Start();
        m_pages->setFocus();
    } else if (mode == SideMode::Templates) {
        m_templates->Model().ReloadTemplates();
        m_templates->setFocus();
    }
}

void CenterWidget::SetPropertyDocked(QWidget& property, bool docked)
{
    m_box->removeWidget(&property);
    if (docked)
        m_box->insertWidget(m_box->indexOf(m_items) + 1, &property);
}

void CenterWidget::slot_UpdateLang()
{
    m_categories->slot_UpdateLang();
}

void CenterWidget::slot_UpdateStyle()
{
    m_items->slot_UpdateStyle();
    m_pages->slot_UpdateStyle();
    m_templates->slot_UpdateStyle();
}

void CenterWidget::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), g_UIColorSet.uiColor4);
}

} // namespace kanvix
