#pragma once

#include "canvas/CaptionEditor.h"

class QTextEdit;

namespace kanvix {

/// The multi-line editor. Return breaks the line, Ctrl+Return commits.
class TextEditWidget final : public CaptionEditor
{
public:
    TextEditWidget(const QFont& font, const QString& text, QWidget* parent);

    QString Text() const override;
    QString Caption() const override { return Text().replace('\t', ' '); }
    void FocusAndSelectAll() override;

private:
    bool Commits(Qt::KeyboardModifiers withReturn) const override { return withReturn & Qt::ControlModifier; }
    QMenu* CreateMenu() override;
    void slot_Insertlorem();

    QTextEdit* const m_edit;
};

} // namespace kanvix
