#pragma once

#include "app/commands/CommandFamily.h"

#include <QTimer>

namespace kanvix {

/// Opens, saves and closes the document. None of them drops an edit without a question.
class FileCommands : public CommandFamily
{
    Q_OBJECT

public:
    explicit FileCommands(const Workspace& workspace);

    void slot_Open();
    /// Opens a path that another instance has sent, as soon as nothing else is going on.
    void slot_ReceiveMessage(const QString& text);
    /// Both tell whether the document is saved now.
    bool slot_Save();
    bool slot_SaveAs();
    void slot_SaveAsTemplates();
    void slot_CloseAll();
    void slot_ExportXml();
    void slot_ImportXml();

    /// Asks nothing. The package becomes the document or, with append, its pages go behind the current one.
    /// With remember it heads the recent files, unless only a part of it became the document.
    void OpenFile(const QString& path, bool append, bool remember);
    /// OpenFile() of the package named at start, remembered; a missing one is said. Empty for none.
    void OpenStartFile(const QString& path);

    enum class SaveAnswer { Proceed, Cancelled, NotSaved };
    /// Offers to save a modified document before it is closed.
    SaveAnswer AskToSave();

signals:
    void signal_TemplateSaved();

private:
    void CloseAndOpen(const QString& path);
    /// Says so when it is not.
    bool IsThere(const QString& path);
    void OpenReceived();
    bool IsBusy() const;
    bool SaveTo(const QString& path);
    void UpdateTitle();

    QStringList m_received;
    QTimer m_receivedTimer;
};

} // namespace kanvix
