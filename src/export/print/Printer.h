#pragma once

#include "export/print/Paper.h"

#include <QPrinter>
#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace kanvix {

/// The tab of the print dialog that sets up the printer or, for a PDF file, the paper.
class Printer : public QWidget
{
    Q_OBJECT

public:
    Printer(bool pdf, QWidget* parent);

    /// Choosing another printer replaces it.
    QPrinter& Device() const { return *m_printer; }
    Paper ChosenPaper() const;
    int GetCopies() const;

signals:
    /// The sheets may look different now.
    void signal_PrinterValueChanged();

private:
    QGroupBox* CreatePrinterGroup();
    QGroupBox* CreateMarginsGroup();
    QGroupBox* CreateOptionsGroup();
    void UpdatePrinterInfo();

    void slot_IndexChanged(int index);
    void slot_ClickedContentButton();
    void slot_MarginsChanged();
    void slot_ClickedColorCheckBox(bool checked);
    void slot_ClickedLandScapeCheckBox(bool checked);

    const bool m_pdfMode;
    std::unique_ptr<QPrinter> m_printer;
    QCheckBox* m_landscapeCheck = nullptr;

    // For printing only.
    QComboBox* m_nameCombo = nullptr;
    QLabel* m_typeValueLabel = nullptr;
    QSpinBox* m_copiesSpin = nullptr;
    QCheckBox* m_colorCheck = nullptr;

    // For a PDF file only: left, top, right and bottom, and the last of their values that left room to print.
    std::array<QLineEdit*, 4> m_marginEdits{};
    QMarginsF m_margins;
};

} // namespace kanvix
