#pragma once

#include <QWidget>

namespace kanvix {

class MainDoc;

/// A tab for each page of the document. It changes nothing itself, but tells what the user asks for.
class TabBtnWidget : public QWidget
{
    Q_OBJECT

public:
    TabBtnWidget(const MainDoc& doc, QWidget* parent);

    /// With many pages the last ones lie beyond the widget's edge.
    const QList<QRect>& TabRects() const { return m_tabRects; }
    QRect CloseRect(int index) const;

signals:
    void signal_ClickTab(int index);
    /// These three concern the current page.
    void signal_MoveTab(int from, int to);
    void signal_CloseTab();
    void signal_RenameTab();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr int kNoTab = -1;

    /// The last two are presses on the current page's tab.
    enum class PressMode { Plain, Drag, Close };

    void ComputeTabRects();
    int TabAt(const QPoint& point) const;
    void EndPress();
    void slot_ShowTooltip();

    void PaintTab(QPainter& painter, int index) const;
    void PaintCurrentTab(QPainter& painter, int index) const;
    void PaintBody(QPainter& painter, int index, const QBrush& brush) const;
    void PaintTitle(QPainter& painter, int index, const QColor& color, const QPoint& offset = {}) const;

    const MainDoc& m_doc;
    QList<QRect> m_tabRects;
    /// What each tab shows of its page's title, elided to its room.
    QStringList m_titles;
    int m_pressedIndex = kNoTab;
    PressMode m_pressMode = PressMode::Plain;
    int m_hoverIndex = kNoTab;
};

} // namespace kanvix
