#pragma once

#include "model/Box.h"
#include "support/Variants.h"

#include <QDir>

namespace kanvix::test {

inline ObjectPtr MakeLabel(const QString& caption, const QRectF& rect = {0, 0, 300, 40})
{
    const ObjectPtr label = CreateObject(KindId::Label);
    label->caption = caption;
    label->SetRect(rect);
    return label;
}

/// Empty pages with these titles.
inline void SetPages(MainDoc& doc, const QStringList& titles)
{
    PageList pages;
    for (const QString& title : titles)
        pages.push_back(std::make_unique<MainPage>(QSize(200, 100), title));
    doc.ReplacePages(std::move(pages), {});
}

/// Page n is titled "Tn" and shows "Pn".
inline void SetNumberedPages(MainDoc& doc, int count)
{
    SetPages(doc, QStringList(count, QString()));
    for (int number = 1; number <= count; ++number) {
        doc.PageAt(number)->title = QString("T%1").arg(number);
        doc.PageAt(number)->objects = {MakeLabel(QString("P%1").arg(number))};
    }
}

inline QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

inline QString OutputOf(const QString& program, const QStringList& arguments)
{
    QByteArray output;
    EXPECT_TRUE(RunProgram(program, arguments, {}, &output)) << qPrintable(program);
    return QString::fromUtf8(output);
}

/// For each sheet of a PDF file its words, sorted and separated by blanks.
inline QStringList WordsOfPdf(const QString& path)
{
    QStringList sheets = OutputOf("pdftotext", {path, "-"}).split('\f');
    sheets.removeLast();
    for (QString& sheet : sheets) {
        QStringList words = sheet.simplified().split(' ');
        words.sort();
        sheet = words.join(' ');
    }
    return sheets;
}

/// Where the words of a PDF file lie on their sheets, in points.
inline QHash<QString, QRectF> WordBoxesOfPdf(const QString& path)
{
    QHash<QString, QRectF> boxes;
    for (QXmlStreamReader reader(OutputOf("pdftotext", {"-bbox", path, "-"})); !reader.atEnd();) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != u"word")
            continue;
        const auto at = [&](const char* name) { return reader.attributes().value(name).toDouble(); };
        const QRectF box(QPointF(at("xMin"), at("yMin")), QPointF(at("xMax"), at("yMax")));
        boxes.insert(reader.readElementText(), box);
    }
    return boxes;
}

} // namespace kanvix::test
