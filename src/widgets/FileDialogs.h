#pragma once

// File dialogs that start in the last-used folder. A cancelled one gives an empty result.

#include <QStringList>

class QWidget;

namespace kanvix {

struct SaveName
{
    QString path;
    /// Of the chosen filter, without the dot.
    QString suffix;
};

/// Whether a save writes the chosen file itself, or only files named after it.
enum class SaveWrites { ChosenFile, OtherFiles };

/// Asks where to save. Each filter names one suffix, as in "Html Files (*.html)". The path gets the chosen
/// filter's suffix unless it ends with it in any case. The dialog itself never asks about replacing: when the
/// save writes the chosen file and that path exists, the user is asked once, about that path.
SaveName AskSaveName(QWidget* parent, const QString& title, const QString& defaultName,
                     const QStringList& filters, const QString& initialFilter = {},
                     SaveWrites writes = SaveWrites::ChosenFile);

QString AskOpenName(QWidget* parent, const QString& title, const QString& filter);
QStringList AskOpenNames(QWidget* parent, const QString& title, const QString& filter);

/// "Kanvix_" and the present date and time.
QString DefaultFileName();

} // namespace kanvix
