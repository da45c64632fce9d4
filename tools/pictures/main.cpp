// Renders the pictures of resources/ and lists them, with the plain files, in a qrc file.
// resources/README.md describes the input.

#include <QDirIterator>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <map>
#include <stdexcept>

namespace {

struct RowStyle
{
    QSize size{16, 16};
    QString color = "#000000";
    qreal margin = 0;
};

// The package draws its icons in a square of this many units.
constexpr qreal kIconUnits = 16;

[[noreturn]] void Fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail("cannot read " + path);
    return file.readAll();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        Fail("cannot write " + path);
}

QString IconShapes(const QString& path)
{
    const QString svg = QString::fromUtf8(Read(path));
    const qsizetype begin = svg.indexOf('>', svg.indexOf("<svg")) + 1;
    return svg.mid(begin, svg.lastIndexOf("</svg>") - begin);
}

// Lettering as outlines, so that it does not depend on the fonts of the machine that shows it.
QString LetterShapes(const QString& text)
{
    QFont font("DejaVu Sans", -1, QFont::Bold);
    font.setPixelSize(200);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    const qreal scale = std::min(kIconUnits * 0.9 / bounds.width(), kIconUnits * 0.7 / bounds.height());

    QString data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const QPointF point = (element - bounds.center()) * scale + QPointF(kIconUnits, kIconUnits) / 2;
        const char command = element.isMoveTo()    ? 'M'
                             : element.isLineTo()  ? 'L'
                             : element.isCurveTo() ? 'C'
                                                   : ' ';
        data += QString("%1%2 %3").arg(command).arg(point.x(), 0, 'f', 3).arg(point.y(), 0, 'f', 3);
    }
    return QString(R"(<path d="%1"/>)").arg(data);
}

QByteArray Drawing(const QString& shapes, const RowStyle& style)
{
    const int width = style.size.width();
    const int height = style.size.height();
    const qreal side = std::min(width, height) - 2 * style.margin;
    return QString(
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="%1" height="%2" viewBox="0 0 %1 %2">)svg"
               R"svg(<g fill="%3" transform="translate(%4 %5) scale(%6)">%7</g></svg>)svg")
        .arg(QString::number(width), QString::number(height), style.color,
             QString::number((width - side) / 2), QString::number((height - side) / 2),
             QString::number(side / kIconUnits), shapes)
        .toUtf8();
}

class ResourceSet
{
public:
    ResourceSet(const QString& iconPackage, const QString& output)
        : m_iconPackage(iconPackage), m_output(output)
    {
    }

    void AddFile(const QString& alias, const QString& path)
    {
        if (!m_files.emplace(alias, path).second)
            Fail("two resources are named " + alias);
    }

    void AddPicture(const QString& folder, const QString& name, const QByteArray& svg)
    {
        const QString alias = folder + '/' + name;
        QSvgRenderer renderer(svg);
        if (!renderer.isValid())
            Fail(alias + " is not a valid drawing");
        QDir(m_output).mkpath(folder);
        const QString drawing = m_output + '/' + alias + ".svg";
        Write(drawing, svg);
        AddFile("Vector/" + alias, drawing);
        AddFile(alias, folder.endsWith("Svg") ? drawing : Render(renderer, 1, alias));
        if (folder == "Style")
            AddFile(alias + "@2x", Render(renderer, 2, alias + "@2x"));
    }

    void AddTable(const QString& folder, const QString& path)
    {
        RowStyle style;
        for (const QString& line : QString::fromUtf8(Read(path)).split('\n', Qt::SkipEmptyParts)) {
            if (line.startsWith('#'))
                continue;
            const QString name = line.section('\t', 0, 0);
            const QString value = line.section('\t', 1, 1);
            if (name == "@size")
                style.size = {value.section('x', 0, 0).toInt(), value.section('x', 1, 1).toInt()};
            else if (name == "@color")
                style.color = value;
            else if (name == "@margin")
                style.margin = value.toDouble();
            else if (value.startsWith("text:"))
                AddPicture(folder, name, Drawing(LetterShapes(value.section(':', 1)), style));
            else
                AddPicture(folder, name, Drawing(IconShapes(m_iconPackage + '/' + value), style));
        }
    }

    void WriteQrc() const
    {
        QString qrc = "<RCC><qresource>\n";
        for (const auto& [alias, path] : m_files)
            qrc += QString("<file alias=\"%1\">%2</file>\n").arg(alias.toHtmlEscaped(), path.toHtmlEscaped());
        Write(m_output + "/resources.qrc", (qrc + "</qresource></RCC>\n").toUtf8());
    }

private:
    QString Render(QSvgRenderer& renderer, int scale, const QString& alias) const
    {
        QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        const QString path = m_output + '/' + alias + ".png";
        if (!image.save(path))
            Fail("cannot write " + path);
        return path;
    }

    QString m_iconPackage;
    QString m_output;
    std::map<QString, QString> m_files;
};

void Collect(const QString& source, ResourceSet& set)
{
    const QDir files(source + "/files");
    for (QDirIterator it(files.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString alias = files.relativeFilePath(it.next());
        set.AddFile(alias.endsWith(".gif") ? alias.section('.', 0, -2) : alias, it.filePath());
    }
    for (QDirIterator it(source + "/pictures", QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QFileInfo file = it.nextFileInfo();
        if (file.suffix() == "tsv")
            set.AddTable(file.dir().dirName(), file.filePath());
        else
            set.AddPicture(file.dir().dirName(), file.completeBaseName(), Read(file.filePath()));
    }
}

} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    try {
        if (arguments.size() != 4)
            Fail("usage: make_pictures <resources folder> <icon package folder> <output folder>");
        ResourceSet set(arguments[2], arguments[3]);
        Collect(arguments[1], set);
        set.WriteQrc();
    } catch (const std::runtime_error& error) {
        qCritical("make_pictures: %s", error.what());
        return 1;
    }
}
