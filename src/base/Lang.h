#pragma once

#include <QList>
#include <QString>

namespace kanvix {

/// Translates the English texts of the code into g_Language.
///
/// Write a text as a literal directly behind its section, in a call of Get() or in a LangText: that is how
/// the test of the string tables finds it.
class Lang
{
public:
    enum Section {
        MainWindow,
        Property,
        DockWidget,
        MessageBox,
        Find,
        Grid,
        Restore,
        Icon,
        Image,
        Link,
        Option,
        Presentation,
        Print,
        Process,
        Update,
        About,
    };

    struct Language
    {
        QString code;
        QString name;
    };

    /// The key itself when the language has no table, or the table no such entry.
    static QString Get(Section section, const QString& key);

    static QList<Language> Languages();

    /// Makes code g_Language, and loads Qt's own texts for it: those of the file and print dialogs, of
    /// standard buttons and of the context menus of text fields. English, the language of the code, loads
    /// none.
    static void Use(const QString& code);
};

/// A text in a table, to be translated when it is shown.
struct LangText
{
    Lang::Section section;
    const char* key;

    QString Translated() const { return Lang::Get(section, key); }
};

} // namespace kanvix
