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

/// Asks where to save. Each filter names one suffix, as in "Html Files (*.html)". The path gets the chosen
/// filter's suffix unless it ends with it in any case, and the user is asked before that file is replaced.
SaveName AskSaveName(QWidget* parent, const QString& title, const QString& defaultName,
                     const QStringList& filters, const QString& initialFilter = {});

QString AskOpenName(QWidget* parent, const QString& title, const QString& filter);
QStringList AskOpenNames(QWidget* parent, const QString& title, const QString& filter);

/// "Kanvix_" and the present date and time.
QString DefaultFileName();

} // namespace kanvix
