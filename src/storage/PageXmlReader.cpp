#include "storage/PageXmlReader.h"

#include "base/Files.h"
#include "base/Lang.h"
#include "base/SafeXml.h"
#include "elements/Factory.h"

namespace kanvix {

using namespace Qt::StringLiterals;

namespace {

// The root and the page's list lie around the groups; an element and its text lie inside them.
constexpr int kMaxDepth = kMaxGroupDepth + 4;

} // namespace

PageXmlReader::PageXmlReader(const QString& path, LoadContext& context)
    : m_path(path), m_context(context), m_content(ReadFile(path))
{
    AddXmlData(m_xml, *m_content);
}

Status PageXmlReader::Outcome() const
{
    if (!m_content || !m_xml.hasError())
        return m_content;
    return Status::Failure(QString("Parse error in file %1 at line %2, column %3:\n%4")
                               .arg(m_path, QString::number(m_xml.lineNumber()),
                                    QString::number(m_xml.columnNumber()), m_xml.errorString()));
}

// Hands each child's name to the visitor, which reads the child to its end or returns false to skip it.
template <class Visitor>
void PageXmlReader::ForEachChild(Visitor visit)
{
    if (++m_depth > kMaxDepth)
        m_xml.raiseError("Elements are nested too deeply.");
    while (!m_enough && !m_xml.atEnd() && m_xml.readNextStartElement()) {
        if (!visit(m_xml.name()))
            m_xml.skipCurrentElement();
    }
    --m_depth;
}

bool PageXmlReader::ReadRoot(QStringView name, const QString& complaint)
{
    while (!m_xml.atEnd() && ReadNextSafely(m_xml) != QXmlStreamReader::StartElement) {
    }
    if (m_xml.isStartElement() && m_xml.name() != name)
        m_xml.raiseError(complaint);
    return !m_xml.hasError();
}

int PageXmlReader::ReadManifest(int most)
{
    return ReadRoot(u"manifest", Lang::Get(Lang::MessageBox, "The file is not a kanvix manifest file."))
               ? std::min(CountFiles(most), most)
               : 0;
}

int PageXmlReader::CountFiles(int most)
{
    int count = 0;
    ForEachChild([&](QStringView name) {
        if (name != u"file")
            return false;
        count += 1;
        m_enough = count >= most;
        count += CountFiles(most - count);
        return true;
    });
    return count;
}

std::unique_ptr<MainPage> PageXmlReader::ReadPage()
{
    if (!ReadRoot(u"kanvix", "The file is not a kanvix file."))
        return nullptr;
    const QXmlStreamAttributes root = m_xml.attributes();
    auto page = std::make_unique<MainPage>(QSize(root.value("width").toInt(), root.value("height").toInt()),
                                           root.value("title").toString());
    ForEachChild([&](QStringView name) {
        if (name != u"objects")
            return false;
        ReadObjects(nullptr);
        return true;
    });
    page->objects = std::move(m_topLevel);
    return page;
}

void PageXmlReader::ReadObjects(ObjectGroup* parent)
{
    GroupPtr group;
    if (KindId(m_xml.attributes().value("objectID"_L1).toInt()) == KindId::ObjectGroup) {
        group = std::make_shared<ObjectGroup>();
        group->Load(m_xml.attributes());
        AddObject(parent, group);
    }
    // The elements of a plain list go to the top level wherever it stands; its groups stay in the open group.
    ForEachChild([&](QStringView name) {
        if (name == u"objects")
            ReadObjects(group ? group.get() : parent);
        else if (name == u"object")
            ReadObject(group.get());
        else
            return false;
        return true;
    });
    // A group was added to the one around it before its members had made it grow.
    if (group)
        group->HoldMembers();
}

void PageXmlReader::ReadObject(ObjectGroup* parent)
{
    const ObjectPtr object = CreateUnfitted(KindId(m_xml.attributes().value("objectID"_L1).toInt()));
    if (object) {
        object->Load(m_xml.attributes());
        AddObject(parent, object);
    }
    bool captionLineRead = false;
    ForEachChild([&](QStringView name) {
        if (name == u"object")
            ReadObject(parent);
        else if (object && name == u"properties")
            ReadProperties(*object);
        else if (object && name == u"text")
            ReadText(*object, captionLineRead);
        else
            return false;
        return true;
    });
    if (object)
        object->AfterLoad();
}

void PageXmlReader::ReadProperties(Object& object)
{
    object.LoadProperties(m_xml.attributes(), m_context);
    ForEachChild([&](QStringView name) {
        if (name != u"properties")
            return false;
        ReadProperties(object);
        return true;
    });
}

void PageXmlReader::ReadText(Object& object, bool& captionLineRead)
{
    object.LoadText(m_xml.attributes());
    ForEachChild([&](QStringView name) {
        if (name == u"p") {
            if (std::exchange(captionLineRead, true))
                object.caption += '\n';
            object.caption += m_xml.readElementText();
        } else if (name == u"text") {
            ReadText(object, captionLineRead);
        } else {
            return false;
        }
        return true;
    });
}

void PageXmlReader::AddObject(ObjectGroup* parent, const ObjectPtr& object)
{
    if (parent)
        parent->AddObject(object);
    else
        m_topLevel.push_back(object);
}

} // namespace kanvix
