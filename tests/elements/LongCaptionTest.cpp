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

} // namespace kanvix::test
