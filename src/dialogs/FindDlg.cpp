#include "dialogs/FindDlg.h"

#include "base/Lang.h"
#include "dialogs/SearchField.h"
#include "model/MainDoc.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace kanvix {
namespace {

using namespace Qt::StringLiterals;

enum Column { NameColumn, TextColumn, LockColumn };

constexpr qsizetype kShownCaptionLength = 30;

/// The beginning of a caption, on one line with its lines kept apart.
QString ShownCaption(const QString& caption)
{
    return caption.left(kShownCaptionLength).replace('\n', u" | "_s);
}

} // namespace

FindDlg::FindDlg(MainDoc& doc, QWidget* parent)
    : MainDialog(parent), m_doc(doc), m_objects(doc.CurrentObjects().rbegin(), doc.CurrentObjects().rend()),
      m_count(new QLabel), m_tree(new QTreeWidget)
{
    setWindowTitle(Lang::Get(Lang::Find, "Find"));

    auto* topRow = new QHBoxLayout;
    topRow->addWidget(m_count);
    m_search = AddSearchField(*topRow);
    ShowCount(int(m_objects.size()));

    FillTree();
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &FindDlg::slot_CurrentItemChanged);
    connect(m_tree, &QTreeWidget::itemChanged, this, &FindDlg::slot_ItemChanged);

    auto* ok = new QPushButton(Lang::Get(Lang::Find, "OK"));
    connect(ok, &QPushButton::clicked, this, &QWidget::close);

    auto* box = new QVBoxLayout(this);
    box->addLayout(topRow);
    box->addWidget(m_tree);
    box->addWidget(ok, 0, Qt::AlignRight);
    m_tree->setFocus();
    setFixedSize(sizeHint());
}

void FindDlg::FillTree()
{
    m_tree->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_tree->setRootIsDecorated(false);
    m_tree->setUniformRowHeights(true);
    m_tree->setFixedSize(480, 240);
    m_tree->setHeaderLabels(
        {Lang::Get(Lang::Find, "Name"), Lang::Get(Lang::Find, "Text"), Lang::Get(Lang::Find, "Lock")});
    m_tree->setColumnWidth(NameColumn, 200);
    m_tree->setColumnWidth(TextColumn, 200);
    m_tree->setColumnWidth(LockColumn, 24);

    QList<QTreeWidgetItem*> items;
    for (const ObjectPtr& object : m_objects) {
        auto* item = new QTreeWidgetItem(
            {object->Name(), ShownCaption(object->caption), object->locked ? "Yes" : "No"});
        item->setCheckState(NameColumn, m_doc.IsSelected(object) ? Qt::Checked : Qt::Unchecked);
        items.append(item);
    }
    m_tree->addTopLevelItems(items);
    if (!items.isEmpty())
        items.first()->setSelected(true);
}

void FindDlg::done(int result)
{
    Highlight(nullptr);
    MainDialog::done(result);
}

void FindDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return && focusWidget() == m_search)
        Search(m_search->text());
    else
        MainDialog::keyPressEvent(event);
}

void FindDlg::Search(const QString& text)
{
    int found = 0;
    for (int row = 0; const ObjectPtr& object : m_objects) {
        const bool matches = object->Name().contains(text, Qt::CaseInsensitive)
                             || object->caption.contains(text, Qt::CaseInsensitive);
        m_tree->setRowHidden(row++, {}, !matches);
        found += matches;
    }
    ShowCount(found);
}

void FindDlg::ShowCount(int count)
{
    m_count->setText(Lang::Get(Lang::Find, "Found %1 objects.").arg(count));
}

void FindDlg::slot_CurrentItemChanged(QTreeWidgetItem* current)
{
    if (current)
        Highlight(ObjectOf(current));
}

void FindDlg::slot_ItemChanged(QTreeWidgetItem* item)
{
    const ObjectPtr& object = ObjectOf(item);
    if (item->checkState(NameColumn) == Qt::Unchecked)
        m_doc.Deselect(object);
    else if (!object->locked)
        m_doc.AddToSelection(object, true);
    m_doc.UpdateView(*object);
}

void FindDlg::Highlight(const ObjectPtr& object)
{
    if (const ObjectPtr former = std::exchange(m_doc.hoverObject, object))
        m_doc.UpdateView(*former);
    if (object)
        m_doc.UpdateView(*object);
}

const ObjectPtr& FindDlg::ObjectOf(QTreeWidgetItem* item) const
{
    return m_objects[m_tree->indexOfTopLevelItem(item)];
}

} // namespace kanvix
