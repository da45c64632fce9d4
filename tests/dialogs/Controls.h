#pragma once

#include "support/Support.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace kanvix::test {

/// The first control of that class that the user sees.
template <class T>
T& Shown(const QWidget& dialog, const std::function<bool(const T&)>& matches = {})
{
    for (T* child : dialog.findChildren<T*>()) {
        if (child->isVisibleTo(&dialog) && (!matches || matches(*child)))
            return *child;
    }
    throw std::runtime_error(std::string("no such ") + T::staticMetaObject.className());
}

inline QPushButton& ButtonOf(const QWidget& dialog, const QString& text)
{
    return Shown<QPushButton>(dialog, [&](const QPushButton& button) { return button.text() == text; });
}

inline QStringList LabelsOf(const QWidget& dialog)
{
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts.append(label->text());
    return texts;
}

inline void ClickRow(QListView& list, int row)
{
    const QModelIndex index = list.model()->index(row, 0);
    list.scrollTo(index);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(index).center());
}

// The parts of the image and icon dialogs.

inline void OpenPage(const QWidget& dialog, int page)
{
    ClickRow(Shown<QListView>(dialog,
                              [](const QListView& list) { return list.viewMode() == QListView::ListMode; }),
             page);
}

inline QListView& PicturesOf(const QWidget& dialog)
{
    return Shown<QListView>(dialog,
                            [](const QListView& list) { return list.viewMode() == QListView::IconMode; });
}

inline QImage PreviewOf(const QWidget& dialog)
{
    return Shown<QLabel>(dialog, [](const QLabel& label) { return label.minimumHeight() > 200; })
        .pixmap()
        .toImage();
}

/// The preview once its decode has ended.
inline QImage AwaitedPreviewOf(const QWidget& dialog)
{
    LoadedPicturesArrive();
    return PreviewOf(dialog);
}

} // namespace kanvix::test
