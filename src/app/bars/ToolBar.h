#pragma once

#include <QToolBar>

namespace kanvix {

class ToolButton;

/// The base of the tool bars below the tab strip.
class ToolBar : public QToolBar
{
public:
    explicit ToolBar(QWidget* parent);

    QSize sizeHint() const override;

protected:
    ToolButton* AddToolButton(QAction* action, Qt::ToolButtonStyle style = Qt::ToolButtonTextUnderIcon);
    void AddSeparator(bool wide);
    /// Buttons in groups, with a narrow separator between one group and the next.
    void AddToolButtons(const QList<QList<QAction*>>& groups);

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Where the bar is too narrow for all it holds, even with its fields at their least width, the buttons
    /// that gain the most hide their text, until all fits. Nothing is left to the bar's extension menu.
    void FitButtons();
};

/// Takes a tool bar's spare width, behind a wide separator.
class Space : public QWidget
{
public:
    explicit Space(QWidget* parent);
};

} // namespace kanvix
