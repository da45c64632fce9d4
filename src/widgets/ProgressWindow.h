#pragma once

#include "storage/Package.h"

#include <QProgressDialog>

namespace kanvix {

/// Shows how far a save or an open has come. It cannot be cancelled, and appears only if the work lasts.
class ProgressWindow : public QProgressDialog
{
public:
    ProgressWindow(QWidget* parent, const QString& label);

    /// Lets the windows repaint, but takes no clicks or keys.
    void Report(int done, int total);
    ProgressHandler Handler() { return std::bind_front(&ProgressWindow::Report, this); }
};

/// The steps of saving a picture that the user is waiting for, from 0 to the given last one. Window-modal, so
/// each new value lets the program answer; the cancel button closes it and nothing more. Labelled "Save"
/// where no label is given.
class SaveProgress : public QProgressDialog
{
public:
    SaveProgress(QWidget* parent, int lastStep, const QString& label = {});
};

} // namespace kanvix
