#include "elements/text/Label.h"
#include "model/Attributes.h"
#include "storage/Package.h"
#include "support/Variants.h"

namespace kanvix::test {
namespace {

ObjectList ReadList(const QString& content)
{
    return ReadObjects("<kanvix><objects>" + content + "</objects></kanvix>");
}

// The captions, with groups in brackets.
QString Outline(const ObjectList& objects)
{
    QString outline;
    for (const ObjectPtr& object : objects)
        outline += AsGroup(object) ? '[' + Outline(AsGroup(object)->members) + ']' : object->caption;
    return outline;
}

} // namespace

TEST(PageFile, IsWrittenInTheStoredForm)
{
    MainDoc doc;
    const auto label = Make<Label>(KindId::Label);
    label->SetRect({0.5, 120, 1234567, 1.0 / 3});
    label->caption = "a < b\nc";
    label->links = {-1, doc.CurrentPage().pageId};
    const GroupPtr group = GroupOf({label});
    group->name = "Mine";
    MainPage page({640, 480}, "Ti\"tle");
    page.objects = {group};

    QSet<QString> attachments;
    EXPECT_EQ(page.Save(doc, attachments), R"(<?xml version="1.0" encoding="UTF-8"?>
<kanvix width="640" height="480" title="Ti&quot;tle">
    <objects>
        <objects objectName="Mine" objectID="76" x="0.5" y="120" width="1.23457e+06" height="0.333333" lock="false" autoresize="true">
            <object objectName="Label / Text" objectID="0" x="0.5" y="120" width="1.23457e+06" height="0.333333" lock="false" autoresize="true">
                <properties color1="#000000" state="0" orientation="0" link="0,1"/>
                <text font-size="10" bold="true" italic="false" underline="false" align="1">
                    <p>a &lt; b
c</p>
                </text>
            </object>
        </objects>
    </objects>
</kanvix>
)");
    label->links = {-1};
    EXPECT_FALSE(XmlOf({label}, doc).contains("link="));
}

TEST(PageFile, CharactersThatXmlCannotHoldCostOnlyThemselves)
{
    const ObjectPtr first = CreateObject(KindId::Label), second = CreateObject(KindId::Label);
    first->caption = QString("a\x01") + QChar(0xD800) + "b";
    second->caption = "  ";
    const ObjectList read = ReadObjects(XmlOf({first, second}));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_TRUE(read[0]->caption.startsWith('a') && read[0]->caption.endsWith('b'));
    EXPECT_EQ(read[1]->caption, "  ");
}

TEST(PageFile, MissingAndMalformedAttributesReadAsZero)
{
    const auto label = std::dynamic_pointer_cast<Label>(
        ReadList(
            R"(<object x="inf" y="7" lock="True"><properties link="2,,x,5"/><text><p>a</p><p/></text></object>)")
            .at(0));
    EXPECT_EQ(label->Rect(), QRectF(0, 7, 0, 0));
    EXPECT_FALSE(label->locked || label->autoResize || label->color1.isValid());
    EXPECT_EQ(label->links, QList({2, 0, 5}));
    EXPECT_EQ(label->caption, "a\n");
    EXPECT_TRUE(label->font.bold());
}

TEST(PageFile, Nesting)
{
    const auto label = [](const QString& caption) {
        return "<object><text><p>" + caption + "</p></text></object>";
    };
    const QString group = R"(<objects objectID="76">)", unknown = R"(<object objectID="99">)";
    const std::pair<QString, const char*> cases[] = {
        {unknown + "<text><p>x</p></text>" + label("a") + "</object>", "a"},
        {"<object>" + unknown + "</object><properties/><text><p>a</p></text></object>", "a"},
        {"<object><text><p>a</p></text>" + label("b") + "<text><p>c</p></text></object>", "a\ncb"},
        {group + label("a") + group + label("b") + "</objects></objects>" + label("c"), "[a[b]]c"},
        {label("a") + "</objects><other>" + label("x") + "</other><objects>" + label("b"), "ab"},
        {label("a") + "<object <", "a"},
    };
    for (const auto& [content, outline] : cases)
        EXPECT_EQ(Outline(ReadList(content)), outline) << qPrintable(content);
}

TEST(PageFile, GroupsHoldTheirMembersAtAnyDepth)
{
    // The inner group is empty when it joins the outer one, and grows only with the label inside the element.
    const ObjectList read =
        ReadList(R"(<objects objectID="76"><objects objectID="76" x="1" y="1" width="2" height="2">)"
                 R"(<object><object x="5" y="6" width="30" height="20"/></object></objects></objects>)");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]->Rect(), QRectF(1, 1, 34, 25));
    EXPECT_EQ(AsGroup(read[0])->members.at(0)->Rect(), QRectF(1, 1, 34, 25));
}

TEST(PageFile, OnlyPlainPictureNamesAreFetched)
{
    MakeFile("secret.png", "secret");
    MakeFile("source/a.png", "picture");
    const std::pair<QString, QString> cases[] = {
        {"a.png", g_WorkDir + "a.png"}, {":/Icon/star", ":/Icon/star"}, {"missing.png", ""},
        {"../secret.png", ""},          {TempPath("secret.png"), ""},   {"..", ""},
    };
    for (const auto& [stored, path] : cases) {
        QXmlStreamAttributes attributes;
        attributes.append("icon", stored);
        attributes.append("image", stored);
        LoadContext context{TempPath("source") + '/'};
        A_Icon icon;
        A_Image image;
        ReadProperties(attributes, context, [&](Attributes& list) {
            list.Icon(icon);
            list.Image(image);
        });
        EXPECT_EQ(icon.iconFile, path);
        EXPECT_EQ(image.imageFile, path.startsWith(':') ? "" : path);
    }
}

TEST(PageFile, AnImportLinksToThePagesAsTheyWere)
{
    MainDoc doc;
    doc.NewPage();
    const int second = doc.CurrentPage().pageId;
    doc.SetCurrentPage(0);
    const QString path = MakeFile(
        "p.xml",
        R"(<kanvix title="T"><objects><object><properties link="2,3"/></object></objects></kanvix>)");
    EXPECT_TRUE(ReadPageFile(doc, path).read);
    EXPECT_EQ(doc.CurrentNumber(), 2);
    EXPECT_EQ(dynamic_cast<LinkTo&>(*doc.CurrentObjects().at(0)).links, QList({second, 0}));
    EXPECT_TRUE(doc.IsModified());

    const ReadOutcome other = ReadPageFile(doc, MakeFile("m.xml", "<manifest/>"));
    EXPECT_TRUE(other.errors.value(0).endsWith("The file is not a kanvix file."));
    EXPECT_EQ(doc.PageCount(), 3);
}

} // namespace kanvix::test
