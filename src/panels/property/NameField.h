#pragma once

#include <QLineEdit>

namespace kanvix {

class Object;

/// Shows and edits the name of a group. A paste puts its line breaks as spaces, and one past what the field
/// holds is refused with a message.
class NameField : public QLineEdit
{
    Q_OBJECT

public:
    explicit NameField(QWidget* parent);

    void ShowName(const Object& object);
    /// Commits the text, as Return does. The name that every unnamed group goes by is refused.
    void slot_NewDefineName();

signals:
    void signal_NewDefineName(const QString& name);

protected:
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    /// What a paste of the text puts into the field, if anything.
    std::optional<QString> Pasted(const QString& pasted);

    QString m_name;
};

} // namespace kanvix
