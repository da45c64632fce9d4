#include "canvas/DroppedFiles.h"

#include "base/Lang.h"
#include "base/Limits.h"
#include "widgets/Prompts.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTextBoundaryFinder>
#include <QThread>

#include <atomic>
#include <vector>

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

enum class Fault {
    None,
    NotRegular,
    TooLarge,
    CannotDecode,
};

Fault Check(CheckedFile& checked, std::stop_token stop)
{
    const QFileInfo file(checked.path);
    if (!file.exists())
        return Fault::None;
    if (!file.isFile())
        return Fault::NotRegular;
    if (checked.package)
        return Fault::None;
    if (file.size() > kMaxEntryBytes)
        return Fault::TooLarge;
    // Held from before the decode, so that what it learns stays with the result.
    checked.picture = Picture(checked.path);
    if (CanDecodePicture(checked.path, stop))
        return Fault::None;
    checked.picture = {};
    return Fault::CannotDecode;
}

// Translated on the window's thread, which alone changes the language.
QString MessageOf(Fault fault)
{
    switch (fault) {
    case Fault::None:
        return {};
    case Fault::NotRegular:
        return Lang::Get(Lang::MessageBox, "The file is not a regular file.");
    case Fault::TooLarge:
        return PictureTooLargeMessage();
    case Fault::CannotDecode:
        return CannotDecodeMessage();
    }
    return {};
}

} // namespace

// Each check writes its own entries alone; the rest is the window's thread's.
struct FileChecks::Batch
{
    std::vector<CheckedFile> files;
    std::vector<Fault> faults;
    Done done;
    std::atomic<qsizetype> running = 0;
    bool ended = false;
};

FileChecks::FileChecks(QObject* parent) : QObject(parent)
{
    // The decodes wait for their helpers, which bound how many run at once; a thread waits for each.
    m_pool.setMaxThreadCount(std::max(QThread::idealThreadCount(), 4));
}

FileChecks::~FileChecks()
{
    m_stop.request_stop();
    m_pool.waitForDone();
    if (m_waiting > 0)
        QGuiApplication::restoreOverrideCursor();
}

void FileChecks::Check(const QList<CheckedFile>& files, Done done)
{
    auto batch = std::make_shared<Batch>();
    batch->files.assign(files.begin(), files.end());
    batch->faults.resize(batch->files.size(), Fault::None);
    batch->done = std::move(done);
    batch->running = qsizetype(batch->files.size());
    m_batches.push_back(batch);
    if (m_waiting++ == 0)
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    if (batch->files.empty())
        return Ended(*batch);
    for (size_t i = 0; i < batch->files.size(); ++i) {
        m_pool.start([this, batch, i, stop = m_stop.get_token()] {
            batch->faults[i] = kanvix::Check(batch->files[i], stop);
            // The last to end tells; the destructor waits for every check, so this lives meanwhile.
            if (--batch->running == 0 && !stop.stop_requested())
                QMetaObject::invokeMethod(
                    this, [this, batch] { Ended(*batch); }, Qt::QueuedConnection);
        });
    }
}

void FileChecks::Ended(Batch& batch)
{
    batch.ended = true;
    // Not busy over what the results open, such as a message.
    if (--m_waiting == 0)
        QGuiApplication::restoreOverrideCursor();
    // In the order they were asked for, whichever ends first.
    while (!m_batches.empty() && m_batches.front()->ended) {
        const std::shared_ptr<Batch> told = m_batches.front();
        m_batches.pop_front();
        QList<CheckedFile> files;
        for (size_t i = 0; i < told->files.size(); ++i) {
            files.append(std::move(told->files[i]));
            files.last().fault = MessageOf(told->faults[i]);
        }
        ++m_telling;
        told->done(files);
        --m_telling;
    }
    if (!IsChecking())
        emit signal_Idle();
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
