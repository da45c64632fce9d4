#include "widgets/FileDialogs.h"

#include "base/Globals.h"
#include "base/Lang.h"
#include "widgets/Prompts.h"

#include <QDateTime>
#include <QFileDialog>

namespace kanvix {

SaveName AskSaveName(QWidget* parent, const QString& title, const QString& defaultName,
                     const QStringList& filters, const QString& initialFilter)
{
    QString filter = initialFilter.isEmpty() ? filters.first() : initialFilter;
    QString proposal = g_LastDir + '/' + defaultName;
    for (;;) {
        const QString typed =
            QFileDialog::getSaveFileName(parent, title, proposal, filters.join(";;"), &filter);
        if (typed.isEmpty())
            return {};
        const QString suffix = filter.section("*.", -1).chopped(1);
        if (typed.endsWith('.' + suffix, Qt::CaseInsensitive))
            return {typed, suffix};

        // The dialog has asked about the name as typed, which is not the one to be written.
        proposal = typed + '.' + suffix;
        if (!QFileInfo::exists(proposal)
            || Confirm(parent,
                       Lang::Get(Lang::MessageBox, "%1 already exists.").arg(QFileInfo(proposal).fileName()),
                       Lang::Get(Lang::MessageBox, "Do you want to replace it?")))
            return {proposal, suffix};
    }
}

QString AskOpenName(QWidget* parent, const QString& title, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, title, g_LastDir + '/', filter);
}

QStringList AskOpenNames(QWidget* parent, const QString& title, const QString& filter)
{
    return QFileDialog::getOpenFileNames(parent, title, g_LastDir + '/', filter);
}

QString DefaultFileName()
{
    return QString("Kanvix_%1").arg(QDateTime::currentDateTime().toString("yyyyMMddhhmm"));
}

} // namespace kanvix
