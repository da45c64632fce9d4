#include "model/Attributes.h"

#include "base/Files.h"
#include "base/Folders.h"
#include "base/Limits.h"
#include "model/MainDoc.h"
#include "model/PageFile.h"

#include <QFileInfo>

namespace kanvix {
namespace {

class Writer final : public Attributes
{
public:
    explicit Writer(SaveContext& context) : m_context(context) {}

    bool IsReading() const override { return false; }
    bool Has(const char*) const override { return true; }

    void operator()(const char* name, QString& value) override { Write(name, value); }
    void operator()(const char* name, QColor& value) override { Write(name, value.name()); }
    void operator()(const char* name, bool& value) override { Write(name, BoolText(value)); }
    void operator()(const char* name, int& value) override { Write(name, QString::number(value)); }
    void operator()(const char* name, float& value) override { Write(name, RealText(value)); }

    void Links(LinkTo& linkTo) override
    {
        Open();
        QStringList numbers;
        for (const int pageId : std::as_const(linkTo.links))
            numbers.append(QString::number(m_context.doc.PageNumberById(pageId)));
        if (const QString text = numbers.join(','); !text.isEmpty() && text != u"0")
            Write("link", text);
    }

private:
    void Attachment(const char* name, QString& path, bool mayBeResource) override
    {
        if (path.isEmpty() || (mayBeResource && path.startsWith(':')))
            return Write(name, path);
        const QString fileName = QFileInfo(path).fileName();
        m_context.attachments.insert(fileName);
        Write(name, fileName);
    }

    void Open()
    {
        if (!std::exchange(m_open, true))
            m_context.xml.writeEmptyElement(QStringLiteral("properties"));
    }

    void Write(const char* name, const QString& value)
    {
        Open();
        m_context.xml.writeAttribute(QLatin1String(name), value);
    }

    SaveContext& m_context;
    bool m_open = false;
};

class Reader final : public Attributes
{
public:
    Reader(const QXmlStreamAttributes& attributes, LoadContext& context)
        : m_attributes(attributes), m_context(context)
    {
    }

    bool IsReading() const override { return true; }
    bool Has(const char* name) const override { return m_attributes.hasAttribute(QLatin1String(name)); }

    void operator()(const char* name, QString& value) override { value = Text(name).toString(); }
    void operator()(const char* name, QColor& value) override { value = QColor::fromString(Text(name)); }
    void operator()(const char* name, bool& value) override { value = ParseBool(Text(name)); }
    void operator()(const char* name, int& value) override { value = Text(name).toInt(); }
    void operator()(const char* name, float& value) override { value = ParseReal(Text(name)); }

    void Links(LinkTo& linkTo) override
    {
        for (const QStringView number : Text("link").tokenize(u',', Qt::SkipEmptyParts)) {
            if (linkTo.links.size() == kMaxLinks)
                break;
            linkTo.links.append(number.toInt());
        }
    }

private:
    void Attachment(const char* name, QString& path, bool mayBeResource) override
    {
        // A name longer than a file system takes names no file: it is missing, as one that is not plain.
        const QStringView text = Text(name);
        if (text.size() > kMaxFileNameBytes || text.toUtf8().size() > kMaxFileNameBytes) {
            path.clear();
            return;
        }
        const QString value = text.toString();
        if (value.isEmpty() || (mayBeResource && value.startsWith(':'))) {
            path = value;
            return;
        }
        if (!m_context.imported.contains(value))
            m_context.imported.insert(value, Import(value));
        path = m_context.imported.value(value);
    }

    QString Import(const QString& fileName)
    {
        const QString source = m_context.pictureDir + fileName;
        if (!IsPlainFileName(fileName) || !QFileInfo(source).isFile())
            return {};
        const Result<QString> path = BringIntoWorkFolder(source, fileName);
        if (!path)
            m_context.errors.append(path.Error());
        return *path;
    }

    QStringView Text(const char* name) const { return m_attributes.value(QLatin1String(name)); }

    const QXmlStreamAttributes& m_attributes;
    LoadContext& m_context;
};

} // namespace

void Attributes::LinksIfAny(LinkTo& linkTo)
{
    if (IsReading() || !linkTo.links.isEmpty())
        Links(linkTo);
}

void Attributes::Icon(A_Icon& icon)
{
    Attachment("icon", icon.iconFile, true);
    (*this)("iconSize", icon.iconSize);
    (*this)("iconRotate", icon.iconRotate);
    if (IsReading())
        icon.MakeIconImage();
}

void Attributes::Image(A_Image& image)
{
    Attachment("image", image.imageFile, false);
    (*this)("sketch", image.sketch);
    if (IsReading())
        image.LoadPicture();
}

void WriteProperties(SaveContext& context, const AttributeList& list)
{
    Writer writer(context);
    list(writer);
}

void ReadProperties(const QXmlStreamAttributes& attributes, LoadContext& context, const AttributeList& list)
{
    Reader reader(attributes, context);
    list(reader);
}

} // namespace kanvix
