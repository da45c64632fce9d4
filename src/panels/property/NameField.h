#pragma once

#include "panels/property/PanelField.h"

namespace kanvix {

class Object;

/// Shows and edits the name of a group.
class NameField : public PanelField
{
    Q_OBJECT

public:
    explicit NameField(QWidget* parent) : PanelField(parent) {}

    void ShowName(const Object& object);

signals:
    void signal_NewDefineName(const QString& name);

protected:
    /// The name that every unnamed group goes by is refused.
    bool Send(const QString& former) override;
};

} // namespace kanvix
