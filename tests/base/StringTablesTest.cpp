#include "support/Support.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

namespace kanvix::test {
namespace {

using Key = std::pair<QString, QString>; // section, English text

std::string Quoted(const Key& key)
{
    return (key.first + " \"" + key.second + '"').toStdString();
}

QString Unescaped(QString literal)
{
    literal.replace(R"(\")", R"(")");
    literal.replace(R"(\n)", "\n");
    literal.replace(R"(\\)", R"(\)");
    return literal;
}

/// Every text that the program looks up: a literal right behind its section, as Lang asks.
QSet<Key> LookedUpTexts()
{
    static const QRegularExpression lookup(
        R"(Lang::(?!Get\b|Section\b|Languages?\b)(\w+),\s*"((?:[^"\\]|\\.)*)\")");
    QSet<Key> keys;
    QDirIterator files(KANVIX_SOURCE_DIR, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString code = QString::fromUtf8(ContentOf(files.next()));
        for (const QRegularExpressionMatch& match : lookup.globalMatch(code))
            keys.insert({match.captured(1), Unescaped(match.captured(2))});
    }
    return keys;
}

QMap<Key, QString> Table(const QString& language)
{
    QFile file(":/Language/" + language + "/String.xml");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(language);
    QMap<Key, QString> table;
    QString section;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"String") {
            const QString name = xml.attributes().value("name").toString();
            EXPECT_FALSE(table.contains({section, name})) << "twice: " << Quoted({section, name});
            table.insert({section, name}, xml.readElementText());
        } else if (xml.name() != u"mainDoc") {
            section = xml.name().toString();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return table;
}

/// The placeholders and line breaks of a text, which a translation must keep.
QStringList Marks(const QString& text)
{
    static const QRegularExpression mark(R"(%\d|\n)");
    QStringList marks;
    for (const QRegularExpressionMatch& match : mark.globalMatch(text))
        marks.append(match.captured());
    marks.sort();
    return marks;
}

} // namespace

TEST(StringTables, HoldEveryTextThatIsLookedUpWithItsPlaceholders)
{
    const QSet<Key> texts = LookedUpTexts();
    QSet<QString> sections;
    for (const Key& key : texts)
        sections.insert(key.first);
    // Each of Lang's sections is used somewhere: a scan that finds less has gone wrong.
    ASSERT_EQ(sections.size(), 16);

    for (const char* language : {"zh_CN", "zh_TW"}) {
        const QMap<Key, QString> table = Table(language);
        for (const Key& key : texts) {
            const auto entry = table.find(key);
            if (entry == table.end()) {
                ADD_FAILURE() << language << " lacks " << Quoted(key);
                continue;
            }
            EXPECT_FALSE(entry->trimmed().isEmpty()) << language << ": " << Quoted(key);
            EXPECT_EQ(Marks(*entry), Marks(key.second)) << language << ": " << Quoted(key);
        }
        for (auto entry = table.begin(); entry != table.end(); ++entry)
            EXPECT_TRUE(texts.contains(entry.key()))
                << language << " holds a text that nothing looks up: " << Quoted(entry.key());
    }
}

} // namespace kanvix::test
