#include "export/print/SheetOptions.h"

#include "base/INI.h"

#include <QRegularExpression>

namespace kanvix {
namespace {

const Setting kHeader{"Export", "Header"};
const Setting kFooter{"Export", "Footer"};
const Setting kDate{"Export", "Date"};
const Setting kPageNumber{"Export", "PageNumber", "0"};
const Setting kThumbnailSize{"Export", "ThumbnailSize", "0"};
const Setting kPageBorder{"Export", "PageBorder", "0"};
const Setting kPageTitle{"Export", "PageTitle", "0"};
const Setting kPrintWhat{"Export", "PrintWhat", "2"};

} // namespace

SheetOptions SheetOptions::Load()
{
    return {.printWhat = INI::IntValue(kPrintWhat),
            .thumbnailSize = INI::IntValue(kThumbnailSize),
            .header = INI::Value(kHeader),
            .footer = INI::Value(kFooter),
            .date = INI::Value(kDate),
            .sheetNumbers = INI::IntValue(kPageNumber) != 0,
            .pageBorders = INI::IntValue(kPageBorder) != 0,
            .pageTitles = INI::IntValue(kPageTitle) != 0};
}

void SheetOptions::Save() const
{
    INI::SetValue(kHeader, header);
    INI::SetValue(kFooter, footer);
    INI::SetValue(kDate, date);
    INI::SetValue(kPageNumber, sheetNumbers);
    INI::SetValue(kThumbnailSize, thumbnailSize);
    INI::SetValue(kPageBorder, pageBorders);
    INI::SetValue(kPageTitle, pageTitles);
    INI::SetValue(kPrintWhat, printWhat);
}

QList<int> SheetOptions::PageNumbers(int pageCount) const
{
    static const QRegularExpression entry(R"((\d+)(?:-(\d+))?)");
    const auto bound = [pageCount](const QString& digits) {
        const int number = digits.toInt();
        return number <= pageCount ? number : 0;
    };
    QList<int> numbers;
    for (const QRegularExpressionMatch& match :
         entry.globalMatch(range.value_or(QString("1-%1").arg(pageCount)))) {
        if (!match.hasCaptured(2)) {
            numbers.append(match.captured(1).toInt());
            continue;
        }
        const int last = bound(match.captured(2));
        for (int number = bound(match.captured(1)); number <= last; ++number)
            numbers.append(number);
    }
    return numbers;
}

} // namespace kanvix
