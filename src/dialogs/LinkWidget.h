#pragma once

#include <QWidget>

namespace kanvix {

class Editor;
class MainDoc;
class Object;

/// A row for each link item of an element: its text and the page it leads to.
class LinkWidget : public QWidget
{
    Q_OBJECT

public:
    /// No rows for a null element, or one that cannot be linked.
    LinkWidget(const MainDoc& doc, const Object* element, QWidget* parent = nullptr);

    /// A page id or 0 for each item; empty when no item has a page.
    QList<int> Links() const;

signals:
    /// The user has chosen a page number in some row, or 0 for none.
    void signal_PageChosen(int number);

private:
    QList<Editor*> m_editors;
};

} // namespace kanvix
