#pragma once

#include <QWidget>

namespace kanvix {

/// The small triangle that shows and hides details. It starts collapsed.
class Detail : public QWidget
{
    Q_OBJECT

public:
    explicit Detail(QWidget* parent);

signals:
    void signal_Click(bool expanded);

protected:
    void mouseReleaseEvent(QMouseEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    bool m_expanded = false;
};

} // namespace kanvix
