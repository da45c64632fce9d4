#pragma once

#include "panels/property/PanelField.h"

namespace kanvix {

class Object;

/// Shows and edits the name of a group. A paste puts its line breaks as spaces, and one past what the field
/// holds is refused with a message.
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
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    /// What a paste of the text puts into the field, if anything.
    std::optional<QString> Pasted(const QString& pasted);
};

} // namespace kanvix
