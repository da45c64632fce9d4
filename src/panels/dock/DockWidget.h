#pragma once

#include "panels/dock/CenterWidget.h"

#include <QDockWidget>
#include <QTimer>

namespace kanvix {

/// Whether the side panel of that mode stands in the canvas's place.
inline bool ReplacesCanvas(SideMode mode)
{
    return mode == SideMode::PageBrowser || mode == SideMode::Templates;
}

/// The side dock. It alone changes g_SideMode, which it expects to be the palette's at first.
class DockWidget : public QDockWidget
{
    Q_OBJECT

public:
    /// The document and the library must outlive the dock.
    DockWidget(MainDoc& doc, CustomizeLibrary& library, QWidget* parent);

    CenterWidget& Content() const { return *m_content; }

    /// Asking for the mode that is shown collapses the dock.
    void slot_SideChange(SideMode mode);
    void CollapseSidePanel(bool includePalette);

signals:
    /// g_SideMode has its new value, and the dock is about to be shown or hidden for it.
    void signal_SideChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void slot_Timeout();

    CenterWidget* const m_content;
    /// The palette opens at its natural width. Once the window has settled, the user may change that.
    QTimer m_widthTimer;
};

} // namespace kanvix
