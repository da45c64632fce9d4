#pragma once

#include <QButtonGroup>
#include <QWidget>

namespace kanvix {

/// The buttons that choose the palette's category.
class TabWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TabWidget(QWidget* parent);

    void slot_UpdateLang();

signals:
    /// Also for a click on the button that is checked already.
    void signal_LoadItem(int category);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QButtonGroup* const m_group;
};

} // namespace kanvix
