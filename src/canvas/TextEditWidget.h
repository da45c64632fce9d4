#pragma once

#include "canvas/CaptionEditor.h"
#include "canvas/CaptionTextEdit.h"

class QPlainTextEdit;
class QTextEdit;

namespace kanvix {

/// The multi-line editor. Return breaks the line, Ctrl+Return commits; for a single line too long for the
/// line editor, Return commits.
class TextEditWidget final : public CaptionEditor
{
public:
    /// A long caption, or one that is to be long, goes to the editor of long captions.
    TextEditWidget(const QFont& font, const QString& text, QWidget* parent, bool singleLine = false,
                   bool longCaption = false);

    QString Text() const override;
    QString Caption() const override { return Text().replace('\t', ' '); }
    void FocusAndSelectAll() override;
    /// Replaces the characters of the caption from .. to by the text, as one step of undo.
    void Replace(qsizetype from, qsizetype to, const QString& text);

private:
    bool Commits(Qt::KeyboardModifiers withReturn) const override
    {
        return m_singleLine || (withReturn & Qt::ControlModifier);
    }
    QMenu* CreateMenu() override;
    void Undo() override;
    void Redo() override;
    qsizetype Room() const override;
    std::pair<qsizetype, qsizetype> Selected() const override;
    void slot_Insertlorem();

    template <class Call>
    auto Visit(Call call) const
    {
        return m_plain ? call(m_plain) : call(m_rich);
    }

    // One of them holds the text.
    CaptionTextEdit<QTextEdit>* m_rich = nullptr;
    CaptionTextEdit<QPlainTextEdit>* m_plain = nullptr;
    const bool m_singleLine;
};

} // namespace kanvix
