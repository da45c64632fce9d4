#pragma once

#include <QAbstractButton>

#include <gtest/gtest.h>

namespace kanvix::test {

/// The first button, check box or radio button in the widget with that text, or null.
inline QAbstractButton* FindButton(const QWidget& widget, const QString& text)
{
    for (QAbstractButton* button : widget.findChildren<QAbstractButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

inline void Click(const QWidget& widget, const QString& text)
{
    QAbstractButton* button = FindButton(widget, text);
    ASSERT_TRUE(button && button->isEnabled()) << "cannot click " << qPrintable(text);
    button->click();
}

} // namespace kanvix::test
