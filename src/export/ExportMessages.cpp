#include "export/ExportMessages.h"

#include "base/Lang.h"
#include "widgets/Prompts.h"

namespace kanvix {

void ShowExportFailure(QWidget* parent, const QStringList& details)
{
    ShowMessage(parent, QMessageBox::Warning, Lang::Get(Lang::MessageBox, "Export fail."), FirstFew(details));
}

void ShowExportResult(QWidget* parent, const QString& path, const QStringList& errors)
{
    if (errors.isEmpty())
        ShowMessage(parent, QMessageBox::Information, Lang::Get(Lang::MessageBox, "Export finish."), path);
    else
        ShowExportFailure(parent, QStringList(path) + errors);
}

} // namespace kanvix
