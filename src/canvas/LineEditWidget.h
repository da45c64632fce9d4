#pragma once

#include "canvas/CaptionEditor.h"

class QLineEdit;

namespace kanvix {

/// The single-line editor. Return commits.
class LineEditWidget final : public CaptionEditor
{
public:
    /// It lays out its whole text on every key: past this it takes a noticeable time.
    static constexpr qsizetype kRoom = 100'000;

    LineEditWidget(const QFont& font, const QString& text, QWidget* parent);

    QString Text() const override;
    void FocusAndSelectAll() override;

private:
    bool Commits(Qt::KeyboardModifiers /*withReturn*/) const override { return true; }
    QMenu* CreateMenu() override;
    void Undo() override;
    void Redo() override;
    qsizetype Room() const override { return kRoom; }
    std::pair<qsizetype, qsizetype> Selected() const override;
    bool FilterPaste(QEvent* event) override;
    /// The pasted text where the caption may take it here.
    std::optional<QString> Admitted(const QString& pasted);

    QLineEdit* const m_edit;
};

} // namespace kanvix
