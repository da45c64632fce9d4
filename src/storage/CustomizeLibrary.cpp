#include "storage/CustomizeLibrary.h"

#include "base/Files.h"
#include "storage/PageXmlReader.h"

#include <QDir>

namespace kanvix {
namespace {

constexpr auto kFileName = "Customize.xml";

QString Folder()
{
    return g_DataDir + "/customize";
}

// Holds the former library for the moment in which the new one takes its name.
QString BackupFolder()
{
    return Folder() + ".old";
}

// The first free name beside the library folder, so that an earlier copy is never replaced.
Result<QString> KeepCopy(const QString& path)
{
    const QString copy = FreeFileName(g_DataDir + "/Customize.damaged", ".xml");
    if (const Status copied = CopyFileContent(path, copy); !copied)
        return copied;
    return copy;
}

ObjectPtr Placed(ObjectPtr object)
{
    object->Move(QPointF(5, 5) - object->Rect().topLeft());
    return object;
}

} // namespace

ObjectPtr CustomizeLibrary::At(int index) const
{
    return index >= 0 && index < std::ssize(m_objects) ? m_objects[index] : nullptr;
}

void CustomizeLibrary::Add(const Object& object)
{
    m_objects.push_back(Placed(object.Clone()));
    Changed();
}

void CustomizeLibrary::Remove(int index)
{
    if (At(index)) {
        m_objects.erase(m_objects.begin() + index);
        Changed();
    }
}

void CustomizeLibrary::Rename(int index, const QString& name)
{
    if (const GroupPtr group = AsGroup(At(index))) {
        group->name = name;
        Changed();
    }
}

void CustomizeLibrary::Changed()
{
    m_mayOverwrite = !m_unkept;
    emit signal_Changed();
}

LibraryLoad CustomizeLibrary::LoadCustomizeLibrary()
{
    if (!QFileInfo::exists(Folder()))
        QDir().rename(BackupFolder(), Folder());

    m_objects.clear();
    LibraryLoad outcome;
    LoadContext context{Folder() + '/'};
    if (const QString path = context.pictureDir + kFileName; QFileInfo::exists(path)) {
        PageXmlReader reader(path, context);
        if (const std::unique_ptr<MainPage> page = reader.ReadPage())
            std::ranges::transform(page->objects, std::back_inserter(m_objects), Placed);
        outcome.read = context.errors.isEmpty() ? reader.Outcome() : Status::Failure(context.errors.first());
        // At once, since the next save replaces the file with only what was read.
        if (!outcome.read)
            outcome.kept = KeepCopy(path);
    }
    // Once kept, the file gives way to what was read, so that the damage is told of at one start only.
    m_unkept = !outcome.kept;
    m_mayOverwrite = !m_unkept;
    emit signal_Changed();
    return outcome;
}

Status CustomizeLibrary::SaveCustomizeLibrary(const MainDoc& doc) const
{
    if (!m_mayOverwrite)
        return {};
    RemoveDirRecursive(BackupFolder());
    if (m_objects.empty()) {
        RemoveDirRecursive(Folder());
        return {};
    }

    const QString fresh = Folder() + ".new";
    RemoveDirRecursive(fresh);
    Status status = WriteFolder(fresh, doc);
    if (status) {
        QDir().rename(Folder(), BackupFolder());
        if (QDir().rename(fresh, Folder()))
            RemoveDirRecursive(BackupFolder());
        else
            status = CannotWrite(kFileName, "The folder cannot be replaced.");
    }
    RemoveDirRecursive(fresh);
    return status;
}

Status CustomizeLibrary::WriteFolder(const QString& folder, const MainDoc& doc) const
{
    QDir().mkpath(folder);
    QSet<QString> attachments;
    const QByteArray xml = PageXml({0, 0}, "Customize", m_objects, doc, attachments);
    for (const QString& name : std::as_const(attachments)) {
        // A picture that has vanished from the work folder is no reason to give up the rest.
        const QString source = QFileInfo::exists(g_WorkDir + name) ? g_WorkDir + name : Folder() + '/' + name;
        if (!QFileInfo::exists(source))
            continue;
        if (const Status copied = CopyFileContent(source, folder + '/' + name); !copied)
            return copied;
    }
    return WriteFile(folder + '/' + kFileName, xml);
}

} // namespace kanvix
