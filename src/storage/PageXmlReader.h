#pragma once

#include "base/SafeXml.h"
#include "base/Status.h"
#include "model/MainPage.h"
#include "model/ObjectGroup.h"
#include "model/PageFile.h"

#include <QFile>

namespace kanvix {

/// Reads one manifest or one page file. It is lenient: what it does not know is skipped, and what it has read
/// before a fault is kept.
class PageXmlReader
{
public:
    /// The pictures that a page names are looked for beside it, in the context's folder.
    PageXmlReader(const QString& path, LoadContext& context);

    /// The number of pages that the manifest lists, or the most there can be when it lists more: reading
    /// stops there.
    int ReadManifest(int most = std::numeric_limits<int>::max());
    /// Null when the file does not even begin as a page. Links hold page numbers until ResolveLinks().
    std::unique_ptr<MainPage> ReadPage();

    /// How the reading went.
    Status Outcome() const;

private:
    bool ReadRoot(QStringView name, const QString& complaint);
    template <class Visitor>
    void ForEachChild(Visitor visit);

    int CountFiles(int most);
    void ReadObjects(ObjectGroup* parent);
    void ReadObject(ObjectGroup* parent);
    void ReadProperties(Object& object);
    void ReadText(Object& object, bool& captionLineRead);
    void AddObject(ObjectGroup* parent, const ObjectPtr& object);

    const QString m_path;
    LoadContext& m_context;
    QFile m_file;
    const Status m_opened;
    SafeXml m_xml;
    /// Set when what is left of the file is not wanted.
    bool m_enough = false;
    ObjectList m_topLevel;
};

} // namespace kanvix
