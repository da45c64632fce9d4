#pragma once

#include "canvas/CaptionEditor.h"

class QLineEdit;

namespace kanvix {

/// The single-line editor. Return commits.
class LineEditWidget final : public CaptionEditor
{
public:
    LineEditWidget(const QFont& font, const QString& text, QWidget* parent);

    QString Text() const override;
    void FocusAndSelectAll() override;

private:
    bool Commits(Qt::KeyboardModifiers /*withReturn*/) const override { return true; }
    QMenu* CreateMenu() override;
    void Undo() override;
    void Redo() override;

    QLineEdit* const m_edit;
};

} // namespace kanvix
