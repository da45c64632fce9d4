#pragma once

#include "base/Status.h"
#include "model/MainDoc.h"

namespace kanvix {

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

    /// Keeps whatever could be read. Links hold page numbers, since the pages of another run are gone.
    Status LoadCustomizeLibrary();
    /// Replaces the stored library as a whole or not at all. One that could not be read is left alone unless
    /// the user has changed the library since.
    Status SaveCustomizeLibrary(const MainDoc& doc) const;

signals:
    void signal_Changed();

private:
    void Changed();
    Status WriteFolder(const QString& folder, const MainDoc& doc) const;

    ObjectList m_objects;
    bool m_mayOverwrite = false;
};

} // namespace kanvix
