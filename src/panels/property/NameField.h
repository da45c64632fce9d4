#pragma once

#include <QLineEdit>

namespace kanvix {

class Object;

/// Shows and edits the name of a group.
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

private:
    QString m_name;
};

} // namespace kanvix
