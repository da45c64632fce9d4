#include "elements/text/TagCloud.h"

#include "elements/Painters.h"
#include "elements/text/TextRows.h"

#include <optional>

namespace kanvix {

namespace {

struct Row
{
    struct Tag
    {
        QString text;
        QFont font;
        qreal x;
    };

    void Append(const QString& text, const QFont& font, qreal advance)
    {
        const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
        inkAbove = std::max(inkAbove, -ink.top());
        inkBelow = std::max(inkBelow, ink.bottom());
        tags.append({text, font, width});
        width += advance;
    }

    /// The first tag sets the pitch, unless the letters of the two rows would then run into each other.
    qreal PitchFrom(const Row& above) const
    {
        constexpr qreal kLeading = 4;
        return std::max(QFontMetricsF(tags.first().font).ascent() + kLeading, above.inkBelow + inkAbove + 1);
    }

    QList<Tag> tags;
    qreal width = 0;
    /// How far the letters reach from the baseline.
    qreal inkAbove = 0;
    qreal inkBelow = 0;
};

} // namespace

TagCloud::TagCloud() : Element(KindId::TagCloud)
{
    caption =
        ".NET Ajax blog C# Database eclipse FAQ Google html5 IDE jQuery kanvix linux Mac mobile network "
        "opensource opera osx pdf performance perl PHP plugins presentation Programming Prototype psd "
        "python reference research resources rest ria RSS Ruby sitemap Software SQL Style svg Tables "
        "tag Templates tools training twitter UI UML url vim w3c Web2.0 WebApp WiKI Windows Wordpress "
        "www xml YouTube";
    AutoSize(); // A file need not have sizes.
}

CaptionFormat TagCloud::Format() const
{
    return {.editor = CaptionFormat::MultiLine, .onePara = true};
}

void TagCloud::Properties(Attributes& attributes)
{
    constexpr const char* kName = "tagFontSize";
    if (attributes.IsReading() ? !attributes.Has(kName) : tagFontSizes.isEmpty())
        return;

    QStringList numbers;
    for (const qint8 size : std::as_const(tagFontSizes))
        numbers.append(QString::number(size));
    QString text = numbers.join(',');
    attributes(kName, text);
    if (attributes.IsReading()) {
        tagFontSizes.clear();
        for (const QString& number : text.split(','))
            tagFontSizes.append(qint8(number.toInt()));
    }
}

void TagCloud::AutoSize()
{
    constexpr int kSmallest = 4;
    constexpr int kSizeCount = 12;
    // Of a long caption only the tags at its beginning get sizes of their own, so that its file does not
    // hold millions of them.
    tagFontSizes.resize(QStringView(caption).first(std::min(caption.size(), kMeasuredText)).count(u' ') + 1);
    std::ranges::generate(tagFontSizes, [] { return qint8(kSmallest + std::rand() % kSizeCount); });
}

QFont TagCloud::TagFont(qsizetype index) const
{
    QFont tagFont = font;
    ScaleFont(tagFont, index < tagFontSizes.size() ? tagFontSizes[index] : FontSize());
    return tagFont;
}

void TagCloud::Draw(QPainter& painter, const QRectF& r) const
{
    constexpr qreal kFirstBaseline = 24;
    painter.setClipRect(r, Qt::IntersectClip);
    painter.setPen(ObjectPen());

    const qreal limit = VisibleArea(painter).bottom();
    qreal baseline = r.top() + kFirstBaseline;
    std::optional<Row> above;
    Row row;
    const auto finishRow = [&] {
        if (above)
            baseline += row.PitchFrom(*above);
        for (const Row::Tag& tag : std::as_const(row.tags)) {
            painter.setFont(tag.font);
            painter.drawText(QPointF(r.left() + tag.x, baseline), tag.text);
        }
        above = std::exchange(row, {});
    };

    // The tags are read one at a time, as far as the rows reach the bottom of what can be seen.
    qsizetype index = 0;
    for (qsizetype start = 0; start <= caption.size(); ++index) {
        qsizetype end = caption.indexOf(u' ', start);
        if (end < 0)
            end = caption.size();
        const QFont tagFont = TagFont(index);
        const QFontMetricsF metrics(tagFont);
        // A tag wider than the element is cut where it leaves it.
        const QStringView tag = QStringView(caption).sliced(start, end - start);
        const QString text = ShownLine(tag, metrics, r.width()).toString() + "  ";
        const qreal advance = TextWidth(metrics, text);
        if (row.width + advance > r.width()) {
            finishRow();
            if (baseline > limit)
                return;
        }
        row.Append(text, tagFont, advance);
        start = end + 1;
    }
    finishRow();
}

} // namespace kanvix
