#include "widgets/FileDialogs.h"

#include "base/Globals.h"
#include "base/Lang.h"
#include "widgets/Prompts.h"

#include <QDateTime>
#include <QFileDialog>

namespace kanvix {

SaveName AskSaveName(QWidget* parent, const QString& title, const QString& defaultName,
                     const QStringList& filters, const QString& initialFilter, SaveWrites writes)
{
    QString filter = initialFilter.isEmpty() ? filters.first() : initialFilter;
    QString proposal = g_LastDir + '/' + defaultName;
    for (;;) {
        // The dialog would ask about the name as typed, which is not always the one to be written.
        const QString typed = QFileDialog::getSaveFileName(parent, title, proposal, filters.join(";;"),
                                                           &filter, QFileDialog::DontConfirmOverwrite);
        if (typed.isEmpty())
            return {};
        const QString suffix = filter.section("*.", -1).chopped(1);
        const QString path = typed.endsWith('.' + suffix, Qt::CaseInsensitive) ? typed : typed + '.' + suffix;
        if (writes == SaveWrites::OtherFiles || !QFileInfo::exists(path)
            || Confirm(parent,
                       Lang::Get(Lang::MessageBox, "%1 already exists.").arg(QFileInfo(path).fileName()),
                       Lang::Get(Lang::MessageBox, "Do you want to replace it?")))
            return {path, suffix};
        proposal = path;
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
