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

    void paintEvent(QPaintEvent* event) override;
};

/// Takes a tool bar's spare width, behind a wide separator.
class Space : public QWidget
{
public:
    explicit Space(QWidget* parent);
};

} // namespace kanvix
