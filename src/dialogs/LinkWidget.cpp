#include "dialogs/LinkWidget.h"

#include "dialogs/Editor.h"
#include "model/Caption.h"
#include "model/MainDoc.h"
#include "model/Mixins.h"

#include <QGridLayout>
#include <QLabel>

namespace kanvix {
namespace {

constexpr int kLabelWidth = 100;
constexpr int kEditorWidth = 200;

} // namespace

LinkWidget::LinkWidget(const MainDoc& doc, const Object* element, QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setColumnMinimumWidth(0, kLabelWidth);
    grid->setColumnMinimumWidth(1, kEditorWidth);
    const auto* linkTo = dynamic_cast<const LinkTo*>(element);
    if (!linkTo)
        return;

    for (const QString& item : linkTo->Items()) {
        const int row = int(m_editors.size());
        auto* label = new QLabel;
        label->setTextFormat(Qt::PlainText);
        label->setText(ElidedText(fontMetrics(), item, kLabelWidth));
        label->setMaximumWidth(kLabelWidth);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, row, 0);

        auto* editor = new Editor(doc);
        editor->setMaximumWidth(kEditorWidth);
        editor->setCurrentIndex(doc.PageNumberById(linkTo->links.value(row)));
        connect(editor, &QComboBox::activated, this, &LinkWidget::signal_PageChosen);
        grid->addWidget(editor, row, 1);
        m_editors.append(editor);
    }
}

QList<int> LinkWidget::Links() const
{
    QList<int> links;
    for (const Editor* editor : m_editors)
        links.append(editor->PageId());
    return links.count(0) == links.size() ? QList<int>() : links;
}

} // namespace kanvix
