#pragma once

#include <QStringList>

class QWidget;

namespace kanvix {

void ShowExportFailure(QWidget* parent, const QStringList& details);

/// Names the path, under "Export finish." or, with the errors, under "Export fail.".
void ShowExportResult(QWidget* parent, const QString& path, const QStringList& errors = {});

} // namespace kanvix
