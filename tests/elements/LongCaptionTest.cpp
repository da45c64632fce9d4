#include "base/Limits.h"
#include "model/Caption.h"
#include "support/Variants.h"

namespace kanvix::test {
namespace {

// Far more text than a 4000 px square device can show at any zoom from 1 up.
constexpr qsizetype kLength = 4'000'000;

struct LongCaption
{
    KindId id;
    bool manyLines;
};

void PrintTo(const LongCaption& row, std::ostream* out)
{
    *out << qPrintable(KindName(row.id)) << (row.manyLines ? " lines" : " line");
}

std::vector<LongCaption> AllKindsWithBothCaptions()
{
    std::vector<LongCaption> rows;
    for (int id = 0; id < kElementKindCount; ++id)
        rows.insert(rows.end(), {{KindId(id), false}, {KindId(id), true}});
    return rows;
}

QString CaptionOf(const LongCaption& row)
{
    // Commas, blanks and row markers give every kind items, words and rows to cut the caption into.
    return row.manyLines ? QString("[x] a line, of text -with- *words*\n").repeated(kLength / 35)
                         : QString("word, *another* word ").repeated(kLength / 21);
}

qsizetype DrawnLength(const ObjectPtr& object, qreal zoom)
{
    qsizetype length = 0;
    const QList<DrawnText> texts = RecordText([&](QPainter& painter) {
        painter.scale(zoom, zoom);
        RenderObjects(painter, {object});
    });
    for (const DrawnText& text : texts)
        length += text.text.size();
    return length;
}

class LongCaptionTest : public testing::TestWithParam<LongCaption>
{
};

// A line of m's, a middle of distinct numbers and i's, as wide before the middle as after it. The font kerns
// none of their pairs, so Qt lays out any part of it as wide as the sum of its characters.
class MarkedLine
{
public:
    MarkedLine(qsizetype length, const QFontMetricsF& metrics) : m_metrics(metrics)
    {
        for (int n = 0; m_middle.size() < 2000; ++n)
            m_middle += QString::number(n, 2).rightJustified(11, '0');
        const qsizetype sides = length - m_middle.size();
        m_ms = qsizetype(qreal(sides) * Advance('i') / (Advance('m') + Advance('i')));
        m_text = QString(length, u'i');
        std::fill(m_text.begin(), m_text.begin() + m_ms, u'm');
        std::ranges::copy(m_middle, m_text.begin() + m_ms);
    }

    const QString& Text() const { return m_text; }
    qreal Width() const { return Before(m_text.size()); }

    /// The width of the line's first characters, from the advances of the m's and i's.
    qreal Before(qsizetype end) const
    {
        const qsizetype inMiddle = std::clamp(end - m_ms, qsizetype(0), m_middle.size());
        return qreal(std::min(end, m_ms)) * Advance('m')
               + m_metrics.horizontalAdvance(m_middle.first(inMiddle))
               + qreal(std::max(end - m_ms - m_middle.size(), qsizetype(0))) * Advance('i');
    }

private:
    qreal Advance(char16_t c) const { return m_metrics.horizontalAdvance(QChar(c)); }

    const QFontMetricsF& m_metrics;
    QString m_middle;
    qsizetype m_ms = 0;
    QString m_text;
};

} // namespace

// A caption of any length is measured and painted as far as it can be seen, and is kept whole.
TEST_P(LongCaptionTest, CostsWhatShowsAndSavesWhole)
{
    const ObjectPtr object = CreateObject(GetParam().id, {10, 10});
    ASSERT_NE(object, nullptr);
    object->caption = CaptionOf(GetParam());
    object->AutoSize();
    const QRectF rect = object->Rect();
    EXPECT_TRUE(qIsFinite(rect.width()) && qIsFinite(rect.height()));
    EXPECT_GE(rect.width(), 0);
    EXPECT_GE(rect.height(), 0);

    for (const qreal zoom : {1.0, 3.0})
        EXPECT_LT(DrawnLength(object, zoom), kLength / 8) << zoom;
    Rendered({object}, {1920, 1080});

    if (object->Format().editor == CaptionFormat::NoCaption)
        return; // Its file keeps no caption.
    const ObjectList read = ReadObjects(XmlOf({object}));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_TRUE(read.front()->caption == object->caption);
}

INSTANTIATE_TEST_SUITE_P(All, LongCaptionTest, testing::ValuesIn(AllKindsWithBothCaptions()),
                         [](const auto& info) {
                             return std::to_string(int(info.param.id))
                                    + (info.param.manyLines ? "_lines" : "_line");
                         });

namespace {

// A centred caption of any length shows in its element what stands there in the whole line, which the
// element's left edge cuts at the character that stands at it.
TEST(LongCaption, ACentredLineShowsWhereItStands)
{
    constexpr qsizetype kNearEntryBound = kMaxEntryBytes - 4096;
    const struct
    {
        qsizetype length;
        bool whole; // The button is as wide as the caption, and a little wider.
    } cases[] = {
        {5'000, false}, {100'000, false}, {300'000, false}, {kNearEntryBound, false}, {300'000, true},
    };
    for (const auto& [length, whole] : cases) {
        SCOPED_TRACE(std::to_string(length) + (whole ? " whole" : ""));
        const ObjectPtr button = CreateObject(KindId::Button);
        const QFontMetricsF metrics(button->font);
        const MarkedLine line(length, metrics);
        button->caption = line.Text();
        const qreal width = whole ? line.Width() + 100 : 600;
        button->SetRect(Bounded({-width / 2, 50, width, 40}));
        // The device shows the left end of a whole line, and the middle of the others.
        const qreal shift = whole ? 2000 - button->Rect().center().x() + line.Width() / 2 : 2000;
        const QList<DrawnText> drawn = RecordText([&](QPainter& painter) {
            painter.translate(shift, 0);
            RenderObjects(painter, {button});
        });
        ASSERT_FALSE(drawn.empty());
        const QString& piece = drawn[0].text;
        const qsizetype start = line.Text().indexOf(piece);
        ASSERT_GE(start, 0);
        EXPECT_LT(piece.size(), 4 * kLongText);
        // On the device, which is 4000 wide. The face leaves the button's shadow out at the right.
        constexpr qreal kShadow = 3;
        const QRectF face = button->Rect().adjusted(0, 0, -kShadow, 0).translated(shift, 0);
        const qreal lineLeft = face.center().x() - line.Width() / 2;
        const qreal x = drawn[0].position.x();
        EXPECT_NEAR(x, lineLeft + line.Before(start), 1) << "from character " << start;
        EXPECT_LE(x, std::max({0.0, face.left(), lineLeft}) + 1);
        EXPECT_GE(x + metrics.horizontalAdvance(piece),
                  std::min({4000.0, face.right(), lineLeft + line.Width()}) - 1);
        EXPECT_TRUE(!whole || start == 0) << start;
    }
}

} // namespace
} // namespace kanvix::test
