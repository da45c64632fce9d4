// Renders every element kind, with the variants listed in a table, into one labelled picture.

#include "../RunTool.h"
#include "base/Files.h"
#include "base/picture/Picture.h"
#include "elements/Factory.h"
#include "model/Caption.h"
#include "model/PagePainter.h"
#include "storage/PageXmlReader.h"

#include <QDomDocument>
#include <QPainter>

using namespace kanvix;

namespace {

constexpr qreal kSheetWidth = 1600;
constexpr qreal kGap = 22;
constexpr qreal kLabelHeight = 22;

struct Exhibit
{
    ObjectPtr object;
    QString label;
    /// The first exhibit of its kind.
    bool leads = false;
};

// Goes through the page file, where every property has a name.
ObjectPtr MakeVariant(KindId id, const QStringList& assignments)
{
    QSet<QString> attachments;
    QDomDocument xml;
    xml.setContent(PageXml({}, {}, {CreateObject(id)}, MainDoc(), attachments));
    QDomElement element = xml.elementsByTagName("object").at(0).toElement();
    if (element.firstChildElement("properties").isNull())
        element.insertBefore(xml.createElement("properties"), {});

    std::optional<QString> caption;
    bool sized = false;
    for (const QString& assignment : assignments) {
        const QString name = assignment.section('=', 0, 0);
        QString value = assignment.section('=', 1);
        QDomElement text = element.firstChildElement("text");
        sized |= name == "width" || name == "height";
        if (name == "caption")
            caption = value.replace("\\n", "\n");
        else if (element.hasAttribute(name))
            element.setAttribute(name, value);
        else
            (text.hasAttribute(name) ? text : element.firstChildElement("properties"))
                .setAttribute(name, value);
    }
    if (sized)
        element.setAttribute("autoresize", "false");

    // Reading a page brings its pictures into the work folder, so each variant gets the picture anew.
    if (!QFile::exists(g_UnzipDir + "photo.png") && !QFile::copy(":/ObjectRes/map", g_UnzipDir + "photo.png"))
        qFatal("The sample picture cannot be copied.");
    const QString path = g_UnzipDir + "variant.xml";
    if (const Status written = WriteFile(path, xml.toByteArray()); !written)
        qFatal("%s", qPrintable(written.Error()));
    LoadContext context{g_UnzipDir};
    const ObjectPtr object = PageXmlReader(path, context).ReadPage()->objects.front();
    object->caption = caption.value_or(object->caption);
    if (!sized || caption)
        object->AutoSize();
    return object;
}

QList<Exhibit> MakeExhibits(const QString& table, int firstKind, int lastKind)
{
    QList<Exhibit> exhibits;
    for (int id = firstKind; id <= lastKind; ++id) {
        const ObjectPtr object = CreateObject(KindId(id));
        if (!object)
            continue;
        exhibits.append({object, QString("%1  %2").arg(id).arg(object->Name()), true});
        for (const QString& line : table.split('\n')) {
            if (const QStringList fields = line.split('\t'); fields.first() == QString::number(id))
                exhibits.append({MakeVariant(KindId(id), fields.mid(2)), fields.value(1)});
        }
    }
    return exhibits;
}

QFont LabelFont(bool bold)
{
    QFont font("DejaVu Sans", -1, bold ? QFont::Bold : QFont::Normal);
    font.setPixelSize(11);
    return font;
}

// Places the exhibits in rows, and returns the height they need.
qreal Arrange(const QList<Exhibit>& exhibits)
{
    QPointF position(kGap, kGap);
    qreal bottom = 0;
    for (const Exhibit& exhibit : exhibits) {
        const QRectF rect = exhibit.object->Rect();
        const qreal labelWidth = QFontMetricsF(LabelFont(exhibit.leads)).horizontalAdvance(exhibit.label);
        const qreal width = std::ceil(std::max(rect.width(), labelWidth)) + kGap;
        if (position.x() + width > kSheetWidth)
            position = {kGap, bottom};
        exhibit.object->Move(position + QPointF(0, kLabelHeight) - rect.topLeft());
        position.rx() += width;
        bottom = std::max(bottom, std::ceil(exhibit.object->Rect().bottom()) + kGap);
    }
    return bottom;
}

QImage Render(const QList<Exhibit>& exhibits, qreal zoom)
{
    QImage image((QSizeF(kSheetWidth, Arrange(exhibits)) * zoom).toSize(), QImage::Format_RGB32);
    image.fill(QColor(244, 244, 240));
    // Every picture shows, as in an export.
    const WaitForPictures waitForPictures;
    QPainter painter(&image);
    painter.scale(zoom, zoom);
    for (const Exhibit& exhibit : exhibits) {
        painter.setFont(LabelFont(exhibit.leads));
        painter.setPen(exhibit.leads ? QColor(170, 60, 20) : QColor(110, 110, 110));
        painter.drawText(exhibit.object->Rect().topLeft() - QPointF(0, 10), exhibit.label);
        painter.setPen(Qt::black);
        RenderObjects(painter, {exhibit.object});
    }
    return image;
}

Status MakeGallery(const QStringList& arguments)
{
    const Result<QByteArray> table = ReadFile(arguments[0]);
    if (!table)
        return table;
    const QList<Exhibit> exhibits =
        MakeExhibits(*table, arguments.value(3, "0").toInt(),
                     arguments.value(4, QString::number(kElementKindCount)).toInt());
    return WriteImage(arguments[1], Render(exhibits, arguments.value(2, "1").toDouble()), "PNG");
}

} // namespace

int main(int argc, char** argv)
{
    return RunTool(argc, argv, 2, "make_gallery <variants.tsv> <picture.png> [zoom [first kind [last kind]]]",
                   MakeGallery);
}
