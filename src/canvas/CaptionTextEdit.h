#pragma once

#include <QTextCursor>

#include <functional>

class QMimeData;

namespace kanvix {

/// A text editor whose document holds a caption and nothing else: the clipboard gets and gives the caption's
/// own characters, non-breaking spaces too. A very long line is shown in pieces, each in a block of its own
/// that is joined to the one before; the caret, the keys and the clipboard pass a join as if it were not
/// there. Edit is QTextEdit or QPlainTextEdit.
template <class Edit>
class CaptionTextEdit final : public Edit
{
public:
    explicit CaptionTextEdit(QWidget* parent);

    /// The whole caption.
    QString Caption() const;
    /// Shows the caption, in the plain editor its long lines in pieces, with the caret at its start and
    /// nothing to undo.
    void SetCaption(QStringView caption);
    /// Steps back or on through the edits, each whole with the marks of its joins.
    void Undo();
    void Redo();
    /// Where a position of the document stands in the caption.
    qsizetype CaptionPosition(int position) const;
    /// Replaces the characters of the caption from .. to by the text, as one step of undo.
    void Replace(qsizetype from, qsizetype to, QStringView text);

    /// Asked with the text of each paste and drop, which goes in only if it answers true.
    std::function<bool(const QString&)> admits;

protected:
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void StepHistory(void (Edit::*step)());
    /// Takes the selection away and inserts, as one step of undo.
    void ReplaceSelection(QTextCursor& cursor, const std::function<void()>& insert);
    /// Sets the marks of joins right where the edits since the last call have merged blocks, as a part of the
    /// last edit.
    void MendJoins();

    // Where the document has changed since MendJoins() last ran; empty when from > to.
    int m_changedFrom = 0;
    int m_changedTo = -1;
};

} // namespace kanvix
