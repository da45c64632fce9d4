#include "canvas/DroppedFiles.h"

#include "base/Lang.h"
#include "base/Limits.h"
#include "widgets/Prompts.h"

#include <QFileInfo>
#include <QTextBoundaryFinder>

namespace kanvix {
namespace {

// Characters of names that one box shows: fifty names of a usual length, or eight of the longest a file
// system allows. The rest are counted.
constexpr qsizetype kMostNamedCharacters = 2000;

// The name on one line: a control character in it shows as a mark. The message box breaks a long name.
QString OneLine(const QString& name)
{
    QString shown;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
    qsizetype start = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end > 0; start = end, end = graphemes.toNextBoundary()) {
        const QString piece = name.mid(start, end - start);
        shown +=
            piece.front().category() == QChar::Other_Control ? QString(QChar::ReplacementCharacter) : piece;
    }
    return shown;
}

} // namespace

QString FileFault(const QString& path, qint64 mostBytes)
{
    const QFileInfo file(path);
    if (!file.exists())
        return {};
    if (!file.isFile())
        return Lang::Get(Lang::MessageBox, "The file is not a regular file.");
    if (mostBytes >= 0 && file.size() > mostBytes)
        return PictureTooLargeMessage();
    return {};
}

QString PictureTooLargeMessage()
{
    return Lang::Get(Lang::Image, "The picture is larger than the limit of %1 for one entry.")
        .arg(QString("%1 MiB").arg(kMaxEntryBytes >> 20));
}

void ShowRefusedFiles(QWidget* parent, const QList<RefusedFile>& refused)
{
    if (refused.isEmpty())
        return;
    // Grouped by reason, each group in the order of its files.
    QStringList reasons;
    QList<QStringList> names;
    qsizetype room = kMostNamedCharacters;
    qsizetype unnamed = 0;
    for (const auto& [path, reason] : refused) {
        if (!reasons.contains(reason)) {
            reasons += reason;
            names += QStringList();
        }
        const QString name = QFileInfo(path).fileName();
        if (name.size() > room) {
            ++unnamed;
            continue;
        }
        room -= name.size();
        names[reasons.indexOf(reason)] += '"' + OneLine(name) + '"';
    }
    QStringList paragraphs;
    for (qsizetype i = 0; i < reasons.size(); ++i)
        paragraphs += (reasons[i] + '\n' + names[i].join(", ")).trimmed();
    if (unnamed > 0)
        paragraphs += Lang::Get(Lang::MessageBox, "And %1 more.").arg(unnamed);
    ShowMessage(parent, QMessageBox::Warning,
                refused.size() == 1 ? Lang::Get(Lang::MessageBox, "This file was not added.")
                                    : Lang::Get(Lang::MessageBox, "These files were not added."),
                paragraphs.join("\n\n"));
}

} // namespace kanvix
