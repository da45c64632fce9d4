#pragma once

#include "panels/dock/DockWidget.h"
#include "storage/CustomizeLibrary.h"
#include "support/Modal.h"
#include "support/Variants.h"

#include <QInputDialog>
#include <QMainWindow>
#include <QTest>

namespace kanvix::test {

/// The dock in a window whose central widget makes way for it, as the canvas does.
class DockFixture : public testing::Test
{
protected:
    DockFixture()
    {
        window.setCentralWidget(new QWidget);
        window.addDockWidget(Qt::RightDockWidgetArea, &dock);
        QObject::connect(&dock, &DockWidget::signal_SideChanged,
                         [this] { window.centralWidget()->setVisible(!ReplacesCanvas(g_SideMode)); });
        window.resize(1000, 700);
        window.show();
    }

    void Enter(SideMode mode)
    {
        dock.slot_SideChange(mode);
        QApplication::processEvents();
    }

    /// Answers the next text prompt, and notes what it offered.
    void Type(const QString& text)
    {
        user.Expect<QInputDialog>([this, text](QInputDialog& dialog) {
            offered = dialog.textValue();
            dialog.setTextValue(text);
            dialog.accept();
        });
    }

    MainDoc doc;
    CustomizeLibrary library;
    QMainWindow window;
    DockWidget dock{doc, library, &window};
    CenterWidget& content = dock.Content();
    ModalUser user;
    QString offered;
};

inline QStringList Titles(const QListView& list)
{
    QStringList titles;
    for (int row = 0; row < list.model()->rowCount(); ++row)
        titles += list.model()->index(row, 0).data().toString();
    return titles;
}

inline QImage PictureAt(const QListView& list, int row)
{
    return list.model()->index(row, 0).data(Qt::DecorationRole).value<QPixmap>().toImage();
}

inline QPoint CenterOf(const QListView& list, int row)
{
    return list.visualRect(list.model()->index(row, 0)).center();
}

inline void ClickRow(QListView& list, int row, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(list.viewport(), button, {}, CenterOf(list, row));
}

inline void DoubleClickRow(QListView& list, int row)
{
    ClickRow(list, row);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, CenterOf(list, row));
}

inline bool AwaitPictures(const QListView& list)
{
    return QTest::qWaitFor([&] { return !static_cast<CardModel*>(list.model())->IsLoading(); }, 60'000);
}

} // namespace kanvix::test
