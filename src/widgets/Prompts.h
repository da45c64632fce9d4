#pragma once

// The message boxes and small questions of the program. All are modal and show their texts literally.

#include "base/Status.h"

#include <QMessageBox>

#include <functional>

namespace kanvix {

class MainDoc;

/// A box with translated buttons, by default titled with the program's name. Closing it counts as Cancel, or
/// as its only button.
QMessageBox::StandardButton ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                        const QString& informativeText = {},
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        const QString& title = {});

/// As many of the paragraphs as a box has room for.
QString FirstFew(const QStringList& paragraphs);

/// A question with OK and Cancel; true for OK.
bool Confirm(QWidget* parent, const QString& text, const QString& informativeText = {});

void ShowFileError(QWidget* parent, const QString& detail);
/// One box for all, if there are any.
void ShowFileErrors(QWidget* parent, const QStringList& details);
/// Shows a failure; true on success.
bool Succeeded(QWidget* parent, const Status& status);

/// Offers to save a modified document, by a function that returns whether it did. True when the caller must
/// stop: the user cancelled, or the document was to be saved and is not.
bool MaybeSave(QWidget* parent, const MainDoc& doc, const std::function<bool()>& save);

bool AskClosePage(QWidget* parent);

/// Nothing when cancelled.
std::optional<QString> AskText(QWidget* parent, const QString& title, const QString& label,
                               const QString& text);
/// Asks for a new name. Nothing when cancelled or left empty.
std::optional<QString> AskNewTitle(QWidget* parent, const QString& title);

/// A text as a tool tip that shows it literally.
QString PlainToolTip(const QString& text);

} // namespace kanvix
