#pragma once

// Finds and operates the controls of the property panel.

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

namespace kanvix::test {

/// The captions of the visible rows, from top to bottom.
inline QStringList ShownRows(const QWidget& panel)
{
    QStringList captions;
    for (const QWidget* row : panel.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (row->isVisible() && !row->objectName().isEmpty())
            captions += row->objectName();
    }
    return captions;
}

/// The first control of that class in the row with the English caption.
template <class Widget>
Widget& Control(const QWidget& panel, const QString& caption)
{
    return *panel.findChild<QWidget*>(caption)->findChild<Widget*>();
}

inline void Enter(QLineEdit& field, const QString& text)
{
    field.setText(text);
    QTest::keyClick(&field, Qt::Key_Return);
}

/// Takes the handle and moves it, but does not let go.
inline void Hold(QSlider& slider, int value)
{
    slider.setSliderDown(true);
    slider.setSliderPosition(value);
}

inline void Drag(QSlider& slider, int value)
{
    Hold(slider, value);
    slider.setSliderDown(false);
}

} // namespace kanvix::test
