#pragma once

#include "base/picture/Picture.h"

#include <QLineEdit>

namespace kanvix {

/// A text field of a tool bar, with a picture before it and a caption below.
class QuickField : public QWidget
{
public:
    QLineEdit* LineEdit() const { return m_lineEdit; }
    void SetCaption(const QString& caption);

protected:
    QuickField(const QString& picture, QWidget* parent);

    void paintEvent(QPaintEvent* event) override;

private:
    const Picture m_icon;
    QLineEdit* m_lineEdit;
    QString m_caption;
};

/// Offers the names of the kinds of element as the user types.
class QuickAdd : public QuickField
{
    Q_OBJECT

public:
    explicit QuickAdd(QWidget* parent);

    /// Does nothing while the box is hidden.
    void slot_FocusQuickAdd();

signals:
    void signal_AddObject(const QString& kindName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WidenPopup();
    void slot_Activated(const QString& kindName);
};

class QuickSearch : public QuickField
{
public:
    explicit QuickSearch(QWidget* parent) : QuickField(":/Res/Search", parent) {}
};

} // namespace kanvix
