#pragma once

#include "base/Status.h"
#include "model/MainDoc.h"

namespace kanvix {

/// What the start learns of the stored library.
struct [[nodiscard]] LibraryLoad
{
    /// Why the file could not be read whole. The library then holds what could.
    Status read;
    /// Where such a file was copied before anything could replace it, or why it could not be; it is then
    /// left alone whatever the user changes.
    Result<QString> kept = QString();

    explicit operator bool() const { return bool(read); }
};

/// The elements that the user has set aside for reuse, kept from run to run in the data folder.
class CustomizeLibrary : public QObject
{
    Q_OBJECT

public:
    const ObjectList& Objects() const { return m_objects; }
    /// Null when there is no such entry.
    ObjectPtr At(int index) const;

    /// Appends a clone.
    void Add(const Object& object);
    void Remove(int index);
    /// Only a group has a name of its own; any other entry is left alone.
    void Rename(int index, const QString& name);

    /// Keeps whatever could be read, and a copy of a file that could not be read whole beside the library.
    /// Links hold page numbers, since the pages of another run are gone.
    LibraryLoad LoadCustomizeLibrary();
    /// Replaces the stored library as a whole or not at all. One that could not be read whole is replaced
    /// only once it has been copied aside.
    Status SaveCustomizeLibrary(const MainDoc& doc) const;

signals:
    void signal_Changed();

private:
    void Changed();
    Status WriteFolder(const QString& folder, const MainDoc& doc) const;

    ObjectList m_objects;
    bool m_mayOverwrite = false;
    /// The stored file could not be read whole, nor copied aside.
    bool m_unkept = false;
};

} // namespace kanvix
