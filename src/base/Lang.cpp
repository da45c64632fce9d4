#include "base/Lang.h"

#include "base/Globals.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <QXmlStreamReader>

namespace kanvix {
namespace {

// In the order of Lang::Section.
constexpr const char* kSectionNames[] = {
    "MainWindow", "Property", "DockWidget", "MessageBox",   "Find",  "Grid",    "Restore", "Icon",
    "Image",      "Link",     "Option",     "Presentation", "Print", "Process", "Update",  "About",
};
static_assert(std::size(kSectionNames) == Lang::About + 1);

// Calls visit(section, name, text) for each "String" element of a resource.
template <class Visitor>
void ReadStrings(const QString& path, Visitor visit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QString section;
    for (QXmlStreamReader xml(&file); !xml.atEnd();) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"String") {
            const QString name = xml.attributes().value("name").toString();
            visit(section, name, xml.readElementText());
        } else {
            section = xml.name().toString();
        }
    }
}

using Table = QHash<std::pair<QString, QString>, QString>;

const Table& CurrentTable()
{
    static QString language;
    static Table table;
    if (language != g_Language) {
        language = g_Language;
        table.clear();
        ReadStrings(":/Language/" + language + "/String.xml",
                    [](const QString& section, const QString& name, const QString& text) {
                        if (!table.contains({section, name}))
                            table.insert({section, name}, text);
                    });
    }
    return table;
}

} // namespace

QString Lang::Get(Section section, const QString& key)
{
    return CurrentTable().value({kSectionNames[section], key}, key);
}

QList<Lang::Language> Lang::Languages()
{
    QList<Language> languages;
    ReadStrings(":/Language/Language.xml", [&](const QString&, const QString& code, const QString& name) {
        languages.append({code, name});
    });
    return languages;
}

void Lang::Use(const QString& code)
{
    g_Language = code;
    static QPointer<QTranslator> qtTexts;
    // Deleting a translator takes it out of the application.
    delete qtTexts;
    if (QLocale(code).language() == QLocale::English)
        return;
    // The program's own texts never go through a translator, so Qt's tables cannot touch them.
    qtTexts = new QTranslator(QCoreApplication::instance());
    if (qtTexts->load("qtbase_" + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
    else
        delete qtTexts;
}

} // namespace kanvix
