#pragma once

#include "panels/property/PanelField.h"

namespace kanvix {

class Object;

/// Shows and edits an element's rectangle as "x,y  width,height".
class BoundsField : public PanelField
{
    Q_OBJECT

public:
    explicit BoundsField(QWidget* parent);

    void FillXYWH(const Object& object);

    /// Wide enough for the largest bounds.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    /// What the user has not changed is XYWHCommand::kKeep, except for a group.
    void signal_XYWH(const QRectF& rect);

protected:
    bool Send(const QString& formerText) override;

private:
    bool m_group = false;
};

} // namespace kanvix
