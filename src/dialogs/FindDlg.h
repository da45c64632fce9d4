#pragma once

#include "model/Object.h"
#include "widgets/MainDialog.h"

class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace kanvix {

/// Lists the elements being edited, to search them and to tick them into the selection or out of it. The
/// element of the current row is highlighted on the canvas until the dialog closes.
class FindDlg : public MainDialog
{
    Q_OBJECT

public:
    FindDlg(MainDoc& doc, QWidget* parent);

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void slot_CurrentItemChanged(QTreeWidgetItem* current);
    void slot_ItemChanged(QTreeWidgetItem* item);

    void FillTree();
    void Search(const QString& text);
    void ShowCount(int count);
    void Highlight(const ObjectPtr& object);
    const ObjectPtr& ObjectOf(QTreeWidgetItem* item) const;

    MainDoc& m_doc;
    /// One for each row: topmost first.
    const ObjectList m_objects;
    QLabel* m_count;
    QLineEdit* m_search = nullptr;
    QTreeWidget* m_tree;
};

} // namespace kanvix
