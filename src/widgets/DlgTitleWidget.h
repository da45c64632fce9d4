#pragma once

#include <QWidget>

namespace kanvix {

/// The banner at the top of a dialog: the program's tagline beside its emblem.
class DlgTitleWidget : public QWidget
{
public:
    explicit DlgTitleWidget(QWidget* parent);

    void UpdateLang();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_text;
};

} // namespace kanvix
