#pragma once

#include "base/Globals.h"
#include "panels/dock/ItemWidget.h"
#include "panels/dock/PiecesView.h"
#include "panels/dock/TabWidget.h"
#include "panels/dock/TemplateView.h"

class QVBoxLayout;

namespace kanvix {

/// The content of the side dock: one of its three panels and, below the palette, the docked property panel.
class CenterWidget : public QWidget
{
public:
    CenterWidget(MainDoc& doc, CustomizeLibrary& library, QWidget* parent);

    ItemWidget& Palette() const { return *m_items; }
    PiecesView& PageBrowser() const { return *m_pages; }
    TemplateView& TemplateBrowser() const { return *m_templates; }

    /// Shows the panel of that mode alone.
    void ShowPanel(SideMode mode);
    /// Fills the list of that mode, and empties the others.
    void LoadPanel(SideMode mode);

    /// Takes the property panel in, or lets go of it. The caller gives it its new parent.
    void SetPropertyDocked(QWidget& property, bool docked);

    void slot_UpdateLang();
    void slot_UpdateStyle();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TabWidget* const m_categories;
    ItemWidget* const m_items;
    PiecesView* const m_pages;
    TemplateView* const m_templates;
    QVBoxLayout* const m_box;
};

} // namespace kanvix
