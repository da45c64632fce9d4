#pragma once

#include "export/presentation/PageAction.h"

#include <QPointer>

namespace kanvix {

/// The small bar of a full-screen presentation: the pen, its pop-ups, and the page buttons with the keys Page
/// Up and Page Down. Whoever makes it places it; the pop-ups open above it, in the same parent.
class Presentation : public QWidget
{
    Q_OBJECT

public:
    /// What the buttons trigger. They keep their own pictures and keys.
    struct Actions
    {
        QAction* prev;
        QAction* next;
        PageAction::Actions page;
    };

    /// The pen starts switched off, with that colour and width.
    Presentation(const Actions& actions, const QColor& penColor, int penWidth, QWidget* parent);
    ~Presentation() override;

    /// Disables the buttons that would lead past the first or the last page.
    void UpdatePageNavigation(int pageNumber, int pageCount);
    void HidePopups();

signals:
    void signal_Pen(bool on);
    void signal_PenColorChanged(const QColor& color);
    void signal_PenWidthChanged(int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ToolButton* AddButton(const QString& picture, const QString& toolTip, int width = 32);
    ToolButton* AddPageButton(const QString& picture, const QString& toolTip, Qt::Key key, QAction* action);
    BarPopup* MakePenStyle();

    void slot_Pen(bool on);
    void slot_More();

    const PageAction::Actions m_pageActions;
    QColor m_penColor;
    int m_penWidth;

    ToolButton* m_penButton;
    ToolButton* m_moreButton;
    ToolButton* m_prevButton;
    ToolButton* m_nextButton;
    QPointer<BarPopup> m_popup;
};

} // namespace kanvix
