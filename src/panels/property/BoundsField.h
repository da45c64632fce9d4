#pragma once

#include <QLineEdit>

namespace kanvix {

class Object;

/// Shows and edits an element's rectangle as "x,y  width,height".
class BoundsField : public QLineEdit
{
    Q_OBJECT

public:
    explicit BoundsField(QWidget* parent);

    void FillXYWH(const Object& object);

    /// Wide enough for the largest bounds.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    /// On Return. What the user has not changed is XYWHCommand::kKeep, except for a group.
    void signal_XYWH(const QRectF& rect);

private:
    void slot_XYWH();

    /// The text as last filled or committed.
    QString m_former;
    bool m_group = false;
};

} // namespace kanvix
