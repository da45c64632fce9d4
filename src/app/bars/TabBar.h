#pragma once

#include <QToolBar>

class QToolButton;

namespace kanvix {

class MainDoc;
class MenuBar;
class TabBtnWidget;

/// The window's top row: the menu bar, the button for a new page, the page tabs and the list of all pages.
class TabBar : public QToolBar
{
public:
    TabBar(const MainDoc& doc, MenuBar* menuBar, QWidget* parent);

    /// A choice from the page list counts as a click on that page's tab.
    TabBtnWidget* Tabs() const { return m_tabs; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void slot_PageList();

    const MainDoc& m_doc;
    TabBtnWidget* m_tabs;
    QToolButton* m_pageListButton;
};

} // namespace kanvix
