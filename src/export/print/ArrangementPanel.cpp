#include "export/print/ArrangementPanel.h"

#include "base/Lang.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace kanvix {
namespace {

QGroupBox* Column(const QString& title, const QWidgetList& widgets)
{
    auto* group = new QGroupBox(title);
    auto* column = new QVBoxLayout(group);
    for (QWidget* widget : widgets)
        column->addWidget(widget);
    return group;
}

QCheckBox* CheckBox(const QString& text, bool checked)
{
    auto* box = new QCheckBox(text);
    box->setChecked(checked);
    return box;
}

} // namespace

ArrangementPanel::ArrangementPanel(const SheetOptions& options, QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->addWidget(CreateHeaderFooterGroup(options));
    column->addWidget(CreateArrangementGroup(options));
    column->addWidget(CreatePrintRangeGroup());
    column->addStretch();

    const auto changed = &ArrangementPanel::signal_PrinterValueChanged;
    for (const QLineEdit* edit : findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::textChanged, this, changed);
    for (const QAbstractButton* button : findChildren<QAbstractButton*>())
        connect(button, &QAbstractButton::clicked, this, changed);
    connect(m_thumbnailSizeCombo, &QComboBox::currentIndexChanged, this, changed);
}

SheetOptions ArrangementPanel::Options(int printWhat) const
{
    return {.printWhat = printWhat,
            .thumbnailSize = m_thumbnailSizeCombo->currentIndex(),
            .header = m_headerEdit->text(),
            .footer = m_footerEdit->text(),
            .date = m_dateEdit->text(),
            .sheetNumbers = m_pageNumberCheck->isChecked(),
            .pageBorders = m_pageBorderCheck->isChecked(),
            .pageTitles = m_pageTitleCheck->isChecked(),
            .range = m_allPagesRadio->isChecked() ? std::nullopt : std::optional(m_pagesEdit->text())};
}

void ArrangementPanel::HideThumbnailSize(bool hide)
{
    m_thumbnailSizeLabel->setHidden(hide);
    m_thumbnailSizeCombo->setHidden(hide);
}

QGroupBox* ArrangementPanel::CreateHeaderFooterGroup(const SheetOptions& options)
{
    m_headerEdit = new QLineEdit(options.header);
    m_headerEdit->setMinimumWidth(200);
    m_footerEdit = new QLineEdit(options.footer);
    m_dateEdit = new QLineEdit(options.date);
    m_pageNumberCheck = CheckBox(Lang::Get(Lang::Print, "Show page numbers"), options.sheetNumbers);
    return Column(Lang::Get(Lang::Print, "Header and footer"),
                  {new QLabel(Lang::Get(Lang::Print, "Header:")), m_headerEdit,
                   new QLabel(Lang::Get(Lang::Print, "Footer:")), m_footerEdit,
                   new QLabel(Lang::Get(Lang::Print, "Date:")), m_dateEdit, m_pageNumberCheck});
}

QGroupBox* ArrangementPanel::CreateArrangementGroup(const SheetOptions& options)
{
    m_thumbnailSizeLabel = new QLabel(Lang::Get(Lang::Print, "Thumbnail size:"));
    m_thumbnailSizeCombo = new QComboBox;
    m_thumbnailSizeCombo->setMaximumWidth(80);
    m_thumbnailSizeCombo->addItems({"Large", "Medium", "Small"});
    m_thumbnailSizeCombo->setCurrentIndex(options.thumbnailSize);
    m_pageBorderCheck = CheckBox(Lang::Get(Lang::Print, "Page borders"), options.pageBorders);
    m_pageTitleCheck = CheckBox(Lang::Get(Lang::Print, "Page titles"), options.pageTitles);

    auto* group = new QGroupBox(Lang::Get(Lang::Print, "Arrangement"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(m_thumbnailSizeLabel, 0, 0);
    grid->addWidget(m_thumbnailSizeCombo, 0, 1, 1, 2, Qt::AlignLeft);
    grid->addWidget(m_pageBorderCheck, 1, 0, 1, 3);
    grid->addWidget(m_pageTitleCheck, 2, 0, 1, 3);
    return group;
}

QGroupBox* ArrangementPanel::CreatePrintRangeGroup()
{
    m_allPagesRadio = new QRadioButton(Lang::Get(Lang::Print, "All"));
    m_allPagesRadio->setChecked(true);
    m_pagesEdit = new QLineEdit;
    return Column(Lang::Get(Lang::Print, "Print Range"),
                  {m_allPagesRadio, new QRadioButton(Lang::Get(Lang::Print, "Pages (For example 1,2,4-8)")),
                   m_pagesEdit});
}

} // namespace kanvix
