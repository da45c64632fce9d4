#pragma once

#include "export/print/SheetOptions.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kanvix {

/// The tab of the print dialog for the texts at a sheet's edges, the look of its cells and the page range.
class ArrangementPanel : public QWidget
{
    Q_OBJECT

public:
    ArrangementPanel(const SheetOptions& options, QWidget* parent);

    /// The panel's choices, with the one that is made beside it.
    SheetOptions Options(int printWhat) const;
    void HideThumbnailSize(bool hide);

signals:
    void signal_PrinterValueChanged();

private:
    QGroupBox* CreateHeaderFooterGroup(const SheetOptions& options);
    QGroupBox* CreateArrangementGroup(const SheetOptions& options);
    QGroupBox* CreatePrintRangeGroup();

    QLineEdit* m_headerEdit;
    QLineEdit* m_footerEdit;
    QLineEdit* m_dateEdit;
    QCheckBox* m_pageNumberCheck;
    QLabel* m_thumbnailSizeLabel;
    QComboBox* m_thumbnailSizeCombo;
    QCheckBox* m_pageBorderCheck;
    QCheckBox* m_pageTitleCheck;
    QRadioButton* m_allPagesRadio;
    QLineEdit* m_pagesEdit;
};

} // namespace kanvix
