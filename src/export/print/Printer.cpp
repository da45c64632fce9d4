#include "export/print/Printer.h"

#include "base/Lang.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>

namespace kanvix {
namespace {

constexpr double kMaxMargin = 999;
constexpr int kMarginDecimals = 5;
constexpr int kMaxCopies = 3000;

QLabel* ValueLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setMaximumWidth(150);
    return label;
}

bool LeavesRoom(Paper paper, const QMarginsF& margins)
{
    paper.margins = margins;
    return !paper.PrintableRect().isEmpty();
}

} // namespace

Printer::Printer(bool pdf, QWidget* parent)
    : QWidget(parent), m_pdfMode(pdf), m_printer(std::make_unique<QPrinter>(QPrinter::ScreenResolution))
{
    if (pdf)
        m_printer->setOutputFormat(QPrinter::PdfFormat);
    auto* column = new QVBoxLayout(this);
    column->addWidget(pdf ? CreateMarginsGroup() : CreatePrinterGroup());
    column->addWidget(CreateOptionsGroup());
    column->addStretch();
    UpdatePrinterInfo();
}

Paper Printer::ChosenPaper() const
{
    Paper paper = Paper::Of(m_printer->pageLayout());
    // Margins that fitted may cease to when the paper is turned.
    if (m_pdfMode && LeavesRoom(paper, m_margins))
        paper.margins = m_margins;
    return paper;
}

int Printer::GetCopies() const
{
    return m_pdfMode ? 1 : m_copiesSpin->value();
}

QGroupBox* Printer::CreatePrinterGroup()
{
    m_nameCombo = new QComboBox;
    m_nameCombo->setMaximumWidth(220);
    m_nameCombo->addItems(QPrinterInfo::availablePrinterNames());
    if (m_nameCombo->count() == 0)
        m_nameCombo->setPlaceholderText(Lang::Get(Lang::Print, "No printer is installed."));
    connect(m_nameCombo, &QComboBox::currentIndexChanged, this, &Printer::slot_IndexChanged);
    auto* properties = new QPushButton(Lang::Get(Lang::Print, "Properties..."));
    properties->setAutoDefault(false);
    connect(properties, &QPushButton::clicked, this, &Printer::slot_ClickedContentButton);
    m_typeValueLabel = ValueLabel({});

    auto* group = new QGroupBox(Lang::Get(Lang::Print, "Printer"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(Lang::Get(Lang::Print, "Name:")), 0, 0, 1, 2);
    grid->addWidget(m_nameCombo, 1, 0, 1, 2);
    grid->addWidget(properties, 2, 1, Qt::AlignRight);
    grid->addWidget(new QLabel(Lang::Get(Lang::Print, "Type:")), 3, 0);
    grid->addWidget(m_typeValueLabel, 3, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(Lang::Get(Lang::Print, "Comment:")), 4, 0);
    grid->addWidget(ValueLabel("------"), 4, 1, Qt::AlignLeft);
    return group;
}

QGroupBox* Printer::CreateMarginsGroup()
{
    m_margins = Paper::Of(m_printer->pageLayout()).margins;
    const std::pair<LangText, qreal> sides[] = {
        {{Lang::Print, "Left:"}, m_margins.left()},
        {{Lang::Print, "Top:"}, m_margins.top()},
        {{Lang::Print, "Right:"}, m_margins.right()},
        {{Lang::Print, "Bottom:"}, m_margins.bottom()},
    };
    // The texts are written and read with a decimal point in every language.
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    auto* validator = new QDoubleValidator(-kMaxMargin, kMaxMargin, kMarginDecimals, this);
    validator->setLocale(locale);

    auto* group = new QGroupBox(Lang::Get(Lang::Print, "Margins (mm)"));
    auto* grid = new QGridLayout(group);
    for (int row = 0; const auto& [label, margin] : sides) {
        QLineEdit* edit = m_marginEdits[row] = new QLineEdit(QString::number(margin));
        edit->setValidator(validator);
        connect(edit, &QLineEdit::textChanged, this, &Printer::slot_MarginsChanged);
        grid->addWidget(new QLabel(label.Translated()), row, 0);
        grid->addWidget(edit, row++, 1, 1, 3, Qt::AlignLeft);
    }
    return group;
}

QGroupBox* Printer::CreateOptionsGroup()
{
    auto* group = new QGroupBox(Lang::Get(Lang::Print, "Options"));
    auto* grid = new QGridLayout(group);
    if (!m_pdfMode) {
        m_copiesSpin = new QSpinBox;
        m_copiesSpin->setRange(1, kMaxCopies);
        m_colorCheck = new QCheckBox(Lang::Get(Lang::Print, "Printer in color"));
        connect(m_colorCheck, &QCheckBox::clicked, this, &Printer::slot_ClickedColorCheckBox);
        grid->addWidget(new QLabel(Lang::Get(Lang::Print, "Copies:")), 0, 0);
        grid->addWidget(m_copiesSpin, 0, 1, 1, 3, Qt::AlignLeft);
        grid->addWidget(m_colorCheck, 1, 0, 1, 4);
    }
    m_landscapeCheck = new QCheckBox(Lang::Get(Lang::Print, "LandScape"));
    connect(m_landscapeCheck, &QCheckBox::clicked, this, &Printer::slot_ClickedLandScapeCheckBox);
    grid->addWidget(m_landscapeCheck, m_pdfMode ? 0 : 2, 0, 1, 4);
    return group;
}

void Printer::UpdatePrinterInfo()
{
    m_landscapeCheck->setChecked(m_printer->pageLayout().orientation() == QPageLayout::Landscape);
    if (m_pdfMode)
        return;
    // Not a choice in the list, which would replace the printer that has just been set up.
    const QSignalBlocker quiet(m_nameCombo);
    m_nameCombo->setCurrentIndex(m_nameCombo->findText(m_printer->printerName()));
    m_typeValueLabel->setText(m_printer->printerName());
    m_copiesSpin->setValue(m_printer->copyCount());
    m_colorCheck->setChecked(m_printer->colorMode() == QPrinter::Color);
}

void Printer::slot_IndexChanged(int index)
{
    const QPrinterInfo chosen = QPrinterInfo::printerInfo(m_nameCombo->itemText(index));
    if (chosen.isNull())
        return;
    m_printer = std::make_unique<QPrinter>(chosen, QPrinter::ScreenResolution);
    UpdatePrinterInfo();
    emit signal_PrinterValueChanged();
}

void Printer::slot_ClickedContentButton()
{
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        return;
    const QPageLayout former = m_printer->pageLayout();
    if (QPageSetupDialog(m_printer.get(), this).exec() != QDialog::Accepted)
        return;
    if (ChosenPaper().PrintableRect().isEmpty())
        m_printer->setPageMargins(former.margins(), former.units());
    UpdatePrinterInfo();
    emit signal_PrinterValueChanged();
}

void Printer::slot_MarginsChanged()
{
    // The validator lets a number past its range stand while it is being typed.
    const auto side = [this](int index) {
        return std::clamp(m_marginEdits[index]->text().toDouble(), -kMaxMargin, kMaxMargin);
    };
    const QMarginsF typed(side(0), side(1), side(2), side(3));
    if (LeavesRoom(ChosenPaper(), typed))
        m_margins = typed;
    emit signal_PrinterValueChanged();
}

void Printer::slot_ClickedColorCheckBox(bool checked)
{
    m_printer->setColorMode(checked ? QPrinter::Color : QPrinter::GrayScale);
    emit signal_PrinterValueChanged();
}

void Printer::slot_ClickedLandScapeCheckBox(bool checked)
{
    m_printer->setPageOrientation(checked ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (m_pdfMode)
        slot_MarginsChanged(); // Margins that did not fit before may now.
    else
        emit signal_PrinterValueChanged();
}

} // namespace kanvix
