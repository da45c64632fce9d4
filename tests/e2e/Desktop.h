#pragma once

#include "model/MainDoc.h"
#include "support/Support.h"

#include <QImage>
#include <QProcess>

namespace kanvix::test {

/// Runs the real program on an X server and a window manager of its own, for a user with an empty home
/// folder.
///
/// Input is sent without waiting for its effect: follow it by a wait for something that can be seen. A step
/// that fails throws, and so ends the test.
class Desktop : public testing::Test
{
protected:
    static constexpr QSize kScreen{1440, 900};

    explicit Desktop(const QSize& screen = kScreen) : m_screen(screen) {}

    void SetUp() override;
    void TearDown() override;

    /// Starts the program, and waits until it is ready for input in a window whose title begins so.
    QProcess& StartEditor(const QStringList& arguments = {}, const QString& title = "Talvenord Kanvix");
    /// Starts the program in a folder, and waits for nothing.
    QProcess& Launch(const QStringList& arguments, const QString& folder = {});
    /// The same for any other program.
    QProcess& Spawn(const QString& program, const QStringList& arguments, const QString& folder = {});
    /// Waits for a regular end with the code 0.
    void WaitForExit(QProcess& process);

    /// Key names as xdotool knows them, separated by blanks: "ctrl+s Return".
    void Keys(const QString& keys);
    void Type(const QString& text);
    /// Points are on the screen.
    void Click(const QPoint& point, int button = 1);
    void Drag(const QPoint& from, const QPoint& to);
    /// A drag that the program carries out with a picture under the pointer, as between widgets: returns
    /// when the drop is done.
    void DragAndDrop(const QPoint& from, const QPoint& to);
    QString Xdotool(const QStringList& arguments);

    void WaitUntil(const QString& what, const std::function<bool()>& condition);
    /// Until the window that has the focus has a title that begins so.
    void WaitForWindow(const QString& title);
    void WaitForPixel(const QPoint& point, const QColor& color);
    /// Waits until the program has drawn the point, which a window shows black until its first paint reaches
    /// the screen, and returns its colour.
    QColor PaintedPixel(const QPoint& point);
    QImage Screenshot() const;
    /// Of the window that has the focus, without its frame.
    QSize ActiveWindowSize();
    /// How many of the program's windows can be seen, the main window, dialogs, menus and lists among them.
    qsizetype ProgramWindows();

    /// Adds an element of that kind by the quick-add box, and gives the keys back to the canvas.
    void QuickAdd(const QString& name);
    /// Saves an untitled document as TempPath(name + ".kanvix"), and returns that path.
    QString SaveAs(const QString& name);
    /// Saves the document that has that path by Ctrl+S, waits until the file is replaced, and reads it.
    void SaveAndRead(const QString& path, MainDoc& doc);

    const QSize m_screen;

private:
    void PressAndMove(const QPoint& from, const QPoint& to);

    QProcessEnvironment m_environment;
    /// In the order of their start.
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

} // namespace kanvix::test
