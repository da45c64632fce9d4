#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>

namespace kanvix::test {

/// Plays the user for the modal dialogs that open while it lives, one step for each, in order. A dialog that
/// no step expects is rejected and fails the test, as does a step that is left over.
class ModalUser
{
public:
    ModalUser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start(1);
    }

    ~ModalUser() { EXPECT_EQ(m_steps.size(), 0u) << "dialogs that never opened"; }

    /// The step has to close the dialog.
    template <class Dialog>
    ModalUser& Expect(std::function<void(Dialog&)> step)
    {
        m_steps.push_back([step](QDialog& dialog) {
            auto* expected = dynamic_cast<Dialog*>(&dialog);
            if (expected)
                step(*expected);
            return expected != nullptr;
        });
        return *this;
    }

    /// Answers a message box, and adds its texts to messages as they read, without the marks where a long
    /// word may break.
    ModalUser& Press(QMessageBox::StandardButton button)
    {
        return Expect<QMessageBox>([this, button](QMessageBox& box) {
            messages.append(QString(box.text() + '\n' + box.informativeText()).remove(QChar(0x200b)));
            box.button(button)->click();
        });
    }

    /// Types a path into a file dialog and accepts it.
    ModalUser& ChooseFile(const QString& path)
    {
        return Expect<QFileDialog>([path](QDialog& dialog) {
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
            dialog.accept();
        });
    }

    QStringList messages;

private:
    void Poll()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->inherits("QProgressDialog") || m_busyWith.contains(dialog))
            return;
        // Queued, since a timer does not fire again while a step that opened another dialog is running.
        m_busyWith.insert(dialog);
        QTimer::singleShot(0, &m_timer, [this, dialog] {
            const auto step = m_steps.empty() ? nullptr : m_steps.front();
            if (step)
                m_steps.pop_front();
            if (!step || !step(*dialog)) {
                const auto* box = qobject_cast<QMessageBox*>(dialog);
                ADD_FAILURE() << "unexpected dialog: "
                              << qPrintable(box ? box->text() + box->informativeText()
                                                : dialog->windowTitle());
                dialog->reject();
            }
            m_busyWith.remove(dialog);
        });
    }

    QTimer m_timer;
    std::deque<std::function<bool(QDialog&)>> m_steps;
    QSet<QDialog*> m_busyWith;
};

} // namespace kanvix::test
