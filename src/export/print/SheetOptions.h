#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace kanvix {

/// Which pages are put on sheets, and how.
struct SheetOptions
{
    /// The settings store these numbers. Any other counts as the last of its list.
    enum PrintWhat : int { Thumbnails, Handouts, FullPage };
    enum ThumbnailSize : int { Large, Medium, Small };

    /// All but the range is kept in the settings.
    static SheetOptions Load();
    void Save() const;

    /// The pages to output, in order. Numbers that name no page are kept, and leave their cells blank.
    QList<int> PageNumbers(int pageCount) const;

    int printWhat = FullPage;
    int thumbnailSize = Large;
    QString header = {};
    QString footer = {};
    QString date = {};
    bool sheetNumbers = false;
    bool pageBorders = false;
    bool pageTitles = false;
    /// As typed, such as "1,2,4-8". Without one all pages are output.
    std::optional<QString> range = {};
};

} // namespace kanvix
