#include "elements/text/TagCloud.h"

#include "elements/Painters.h"

namespace kanvix {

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
    tagFontSizes.resize(caption.count(' ') + 1);
    std::ranges::generate(tagFontSizes, [] { return qint8(kSmallest + std::rand() % kSizeCount); });
}

int TagCloud::LargestFontSize() const
{
    return tagFontSizes.isEmpty() ? FontSize() : std::max<int>(FontSize(), std::ranges::max(tagFontSizes));
}

void TagCloud::Draw(QPainter& painter, const QRectF& r) const
{
    constexpr qreal kFirstBaseline = 24;
    constexpr qreal kLeading = 4;

    painter.setClipRect(r);
    painter.setPen(ObjectPen());
    QFont tagFont = font;
    ScaleFont(tagFont, LargestFontSize());
    const qreal lastBaseline = VisibleArea(painter).bottom() + QFontMetricsF(tagFont).ascent();

    const QStringList tags = caption.split(' ');
    QPointF at(r.left(), r.top() + kFirstBaseline);
    for (qsizetype i = 0; i < tags.size() && at.y() <= lastBaseline; ++i) {
        ScaleFont(tagFont, i < tagFontSizes.size() ? tagFontSizes[i] : FontSize());
        const QFontMetricsF metrics(tagFont);
        const QString text = tags[i] + "  ";
        const qreal width = metrics.horizontalAdvance(text);
        if (at.x() + width > r.right())
            at = {r.left(), at.y() + metrics.ascent() + kLeading};
        painter.setFont(tagFont);
        painter.drawText(at, text);
        at.rx() += width;
    }
}

} // namespace kanvix
