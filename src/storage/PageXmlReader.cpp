#include "storage/PageXmlReader.h"

#include "base/Files.h"
#include "base/Lang.h"
#include "elements/Factory.h"

namespace kanvix {

using namespace Qt::StringLiterals;

namespace {

// The root and the page's list lie around the groups; an element, its text and the text's lines inside them.
constexpr int kMaxDepth = kMaxGroupDepth + 5;

} // namespace

PageXmlReader::PageXmlReader(const QString& path, LoadContext& context)
    : m_path(path), m_context(context), m_file(path), m_opened(OpenToRead(m_file)), m_xml(m_file, kMaxDepth)
{
}

Status PageXmlReader::Outcome() const
{
    const QXmlStreamReader& xml = m_xml.Reader();
    if (!m_opened)
        return m_opened;
    if (m_file.error() != QFile::NoError)
        return CannotRead(m_path, m_file.errorString());
    if (!xml.hasError())
        return {};
    return Status::Failure(QString("Parse error in file %1 at line %2, column %3:\n%4")
                               .arg(m_path, QString::number(xml.lineNumber()),
                                    QString::number(xml.columnNumber()), xml.errorString()));
}

// Hands each child's name to the visitor, which reads the child to its end or returns false to skip it.
template <class Visitor>
void PageXmlReader::ForEachChild(Visitor visit)
{
    while (!m_enough && !m_xml.AtEnd() && m_xml.ReadNextStartElement()) {
        if (!visit(m_xml.Reader().name()))
            m_xml.SkipCurrentElement();
    }
}

bool PageXmlReader::ReadRoot(QStringView name, const QString& complaint)
{
    while (!m_xml.AtEnd() && m_xml.ReadNext() != QXmlStreamReader::StartElement) {
    }
    if (m_xml.Reader().isStartElement() && m_xml.Reader().name() != name)
        m_xml.RaiseError(complaint);
    return !m_xml.Reader().hasError();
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
    const QXmlStreamAttributes root = m_xml.Reader().attributes();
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
    if (KindId(m_xml.Reader().attributes().value("objectID"_L1).toInt()) == KindId::ObjectGroup) {
        group = std::make_shared<ObjectGroup>();
        group->Load(m_xml.Reader().attributes());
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
    const ObjectPtr object = CreateUnfitted(KindId(m_xml.Reader().attributes().value("objectID"_L1).toInt()));
    if (object) {
        object->Load(m_xml.Reader().attributes());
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
    object.LoadProperties(m_xml.Reader().attributes(), m_context);
    ForEachChild([&](QStringView name) {
        if (name != u"properties")
            return false;
        ReadProperties(object);
        return true;
    });
}

void PageXmlReader::ReadText(Object& object, bool& captionLineRead)
{
    object.LoadText(m_xml.Reader().attributes());
    ForEachChild([&](QStringView name) {
        if (name == u"p") {
            if (std::exchange(captionLineRead, true))
                object.caption += '\n';
            object.caption += m_xml.ReadElementText();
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
