#pragma once

#include "canvas/CaptionEditor.h"

class QPlainTextEdit;
class QTextEdit;

namespace kanvix {

/// The multi-line editor. Return breaks the line, Ctrl+Return commits; for a single line too long for the
/// line editor, Return commits.
class TextEditWidget final : public CaptionEditor
{
public:
    TextEditWidget(const QFont& font, const QString& text, QWidget* parent, bool singleLine = false);

    QString Text() const override;
    QString Caption() const override { return Text().replace('\t', ' '); }
    void FocusAndSelectAll() override;

private:
    /// Keeps the joiners at the ends of pieces, which cannot be seen: Backspace and Delete take the character
    /// beyond one instead.
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool Commits(Qt::KeyboardModifiers withReturn) const override
    {
        return m_singleLine || (withReturn & Qt::ControlModifier);
    }
    QMenu* CreateMenu() override;
    void slot_Insertlorem();

    template <class Call>
    auto Visit(Call call) const
    {
        return m_plain ? call(m_plain) : call(m_rich);
    }

    // One of them holds the text.
    QTextEdit* m_rich = nullptr;
    QPlainTextEdit* m_plain = nullptr;
    /// Whether the plain editor shows long lines in pieces.
    bool m_inPieces = false;
    const bool m_singleLine;
};

} // namespace kanvix
