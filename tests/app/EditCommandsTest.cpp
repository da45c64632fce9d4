#include "app/AppTest.h"
#include "app/bars/QuickField.h"
#include "canvas/CaptionEditor.h"
#include "model/Mixins.h"
#include "support/HostileFiles.h"

#include <QAbstractItemView>
#include <QBuffer>
#include <QClipboard>
#include <QCompleter>
#include <QImageReader>
#include <QMimeData>

namespace kanvix::test {

/// The clipboard of another program as Qt shows it: it offers bytes under their types, and an image as well
/// where one of them names a format that Qt reads. It counts the requests for that image, which Qt answers by
/// decoding the bytes with its own readers.
class ForeignClipboard : public QMimeData
{
public:
    explicit ForeignClipboard(QList<std::pair<QString, QByteArray>> offers) : m_offers(std::move(offers)) {}

    QStringList formats() const override
    {
        QStringList types;
        for (const auto& offer : m_offers)
            types += offer.first;
        if (!ImageBytes().isEmpty())
            types += "application/x-qt-image";
        return types;
    }
    bool hasFormat(const QString& type) const override { return formats().contains(type); }

    static inline int imageRequests = 0;

protected:
    QVariant retrieveData(const QString& type, QMetaType wanted) const override
    {
        if (wanted.id() == QMetaType::QImage || wanted.id() == QMetaType::QPixmap) {
            ++imageRequests;
            return QImage::fromData(ImageBytes());
        }
        for (const auto& [offered, bytes] : m_offers) {
            if (offered == type)
                return bytes;
        }
        return type == "application/x-qt-image" ? ImageBytes() : QByteArray();
    }

private:
    QByteArray ImageBytes() const
    {
        for (const auto& [type, bytes] : m_offers) {
            if (type == "application/x-qt-image"
                || (type.startsWith("image/")
                    && QImageReader::supportedImageFormats().contains(type.sliced(6).toLatin1())))
                return bytes;
        }
        return {};
    }

    QList<std::pair<QString, QByteArray>> m_offers;
};

class Editing : public AppTest
{
protected:
    Editing() { QGuiApplication::clipboard()->clear(); }

    QPointF Newest() { return Objects().back()->Rect().topLeft(); }
    int Steps() { return Doc().CurrentPage().undoStack.count(); }
};

TEST_F(Editing, QuickAddAddsTheBestMatchAndIsReadyForTheNext)
{
    QLineEdit* field = Find<QuickAdd>()->LineEdit();
    const QAbstractItemModel* names = field->completer()->model();
    EXPECT_EQ(names->rowCount(), kElementKindCount);
    EXPECT_EQ(names->index(0, 0).data().toString(), "Accordion");

    Press("+");
    ASSERT_TRUE(field->hasFocus());
    QTest::keyClicks(field, "but");
    QTest::keyClick(field->completer()->popup(), Qt::Key_Return);
    ASSERT_EQ(Objects().size(), 1u);
    EXPECT_EQ(Objects()[0]->Kind(), KindId::Button);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(window->focusWidget(), field);
    EXPECT_FALSE(View().IsEditing());

    Press("+, Ctrl+Z");
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(Objects().empty());
}

TEST_F(Editing, PastesStepAwayFromTheCopiedElementsOnEachPage)
{
    Add("A", {100, 100});
    const std::pair<const char*, QPointF> steps[] = {
        {"Ctrl+C, Ctrl+V", {110, 110}}, {"Ctrl+V", {120, 120}},         {"Ctrl+Shift+V", {100, 100}},
        {"Ctrl+D", {110, 110}},         {"Ctrl+V", {130, 130}},         {"Ctrl+N, Ctrl+V", {100, 100}},
        {"Ctrl+V", {110, 110}},         {"Ctrl+X, Ctrl+V", {120, 120}}, {"PgUp, Ctrl+V", {110, 110}},
    };
    for (const auto& [keys, position] : steps) {
        Press(keys);
        EXPECT_EQ(Newest(), position) << keys;
    }
    EXPECT_EQ(Objects().size(), 7u);
    EXPECT_EQ(Doc().PageAt(2)->objects.size(), 2u);
}

TEST_F(Editing, APasteComesIntoSight)
{
    Add("far", {4000, 100});
    Press("Ctrl+C, Ctrl+V");
    const int right = Find<ScrollArea>()->viewport()->width() - 1;
    EXPECT_NEAR(Objects().back()->Rect().right(), right, 0.01);

    Add("near", {100, 100});
    View().SetZoom(2);
    View().ScrollBy({1000, 0});
    Press("Ctrl+C, Ctrl+V");
    EXPECT_EQ(Newest(), QPointF(510, 110));
}

TEST_F(Editing, TheLatestOfPictureAndElementsIsPasted)
{
    const auto copyPicture = [] {
        auto* data = new QMimeData;
        data->setImageData(QImage::fromData(PngBytes(Qt::red)));
        data->setText("kept");
        QGuiApplication::clipboard()->setMimeData(data);
    };
    Add("A");
    copyPicture();
    Press("Ctrl+C, Ctrl+V");
    EXPECT_EQ(Captions(Objects()), "AA");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");

    copyPicture();
    {
        const FileSizeLimit fullDisk(10);
        user.Press(QMessageBox::Ok);
        Press("Ctrl+Shift+V, Ctrl+V");
    }
    EXPECT_TRUE(user.messages.value(0).contains("Cannot write file"));
    EXPECT_EQ(Objects().size(), 2u);
    Press("Ctrl+V");
    EXPECT_EQ(Objects().back()->Kind(), KindId::Image);
}

TEST_F(Editing, ThePicturePastedTwiceIsStoredOnce)
{
    // One colour in a picture of one bit a pixel, with the bits behind each row's last pixel set at random.
    const auto monochrome = [](int seed) {
        QImage image(300, 200, QImage::Format_Mono);
        image.setColorTable({qRgb(255, 0, 0), qRgb(255, 255, 255)});
        image.fill(0);
        for (int y = 0; y < image.height(); ++y)
            image.scanLine(y)[image.width() / 8] = char((seed + y) & 0x0f);
        return image;
    };
    const auto png = [](const QImage& image) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(image.save(&buffer, "PNG"));
        return bytes;
    };
    ASSERT_NE(png(monochrome(1)), png(monochrome(2))) << "the picture no longer shows the fault";

    // The clipboard's own encoding is kept as it is; an image alone is encoded from its pixels.
    const QByteArray offered = png(monochrome(1));
    const std::function<void(QMimeData&, int)> offers[] = {
        [&](QMimeData& data, int) {
            data.setImageData(QImage::fromData(offered));
            data.setData("image/png", offered);
        },
        [&](QMimeData& data, int seed) { data.setImageData(monochrome(seed)); },
    };
    for (const auto& offer : offers) {
        QStringList stored;
        for (const int seed : {1, 2}) {
            auto* data = new QMimeData;
            offer(*data, seed);
            QGuiApplication::clipboard()->setMimeData(data);
            Press("Ctrl+V, Escape");
            ASSERT_FALSE(Objects().empty());
            ASSERT_EQ(Objects().back()->Kind(), KindId::Image);
            stored += dynamic_cast<const A_Image&>(*Objects().back()).imageFile;
        }
        EXPECT_EQ(stored[0], stored[1]);
        EXPECT_EQ(QImage(stored[0]).pixel(299, 199), qRgb(255, 0, 0));
        if (&offer == &offers[0]) {
            EXPECT_EQ(ContentOf(stored[0]), offered);
        }
    }
}

TEST_F(Editing, APictureTooLargeToShowIsNotPasted)
{
    QImage large(9000, 9000, QImage::Format_Mono);
    large.fill(0);
    // As the clipboard of another program offers a picture that Qt itself cannot decode.
    const std::function<void(QMimeData&)> offers[] = {
        [&](QMimeData& data) { data.setImageData(large); },
        [](QMimeData& data) { data.setImageData(QImage()); },
    };
    for (const auto& offer : offers) {
        auto* data = new QMimeData;
        offer(*data);
        QGuiApplication::clipboard()->setMimeData(data);
        user.Press(QMessageBox::Ok);
        Press("Ctrl+V");
        EXPECT_EQ(user.messages, QStringList{"The picture is damaged or too large.\n"});
        user.messages.clear();
        EXPECT_TRUE(Objects().empty());
        EXPECT_EQ(QDir(g_WorkDir).entryList(QDir::Files), QStringList());
    }
}

// A camera photo on the clipboard is stored as it was encoded, and shows.
TEST_F(Editing, APastedPhotoKeepsItsEncoding)
{
    const QByteArray photo = JpegBytes(Qt::blue, {8000, 6000});
    auto* data = new QMimeData;
    data->setImageData(QImage());
    data->setData("image/jpeg", photo);
    QGuiApplication::clipboard()->setMimeData(data);
    Press("Ctrl+V, Escape");
    ASSERT_EQ(Objects().size(), 1u);
    const auto& image = dynamic_cast<const A_Image&>(*Objects().back());
    EXPECT_EQ(ContentOf(image.imageFile), photo);
    EXPECT_EQ(image.ImagePicture().Size(), QSize(8000, 6000));
}

// A paste is checked off the window's thread, so the next may come before it is added: each keeps its own,
// and they are added in their order, though the first takes longer to decode.
TEST_F(Editing, PicturesPastedOneAfterAnotherKeepTheirOwnContentAndOrder)
{
    const QByteArray pictures[] = {RgbPngBytes(Qt::red, {4000, 3000}), PngBytes(Qt::blue, {40, 10})};
    QAction* paste = nullptr;
    for (QAction* action : window->findChildren<QAction*>()) {
        if (action->text() == "Paste")
            paste = action;
    }
    ASSERT_TRUE(paste);
    for (const QByteArray& picture : pictures) {
        auto* data = new QMimeData;
        data->setData("image/png", picture);
        QGuiApplication::clipboard()->setMimeData(data);
        paste->trigger();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !View().IsCheckingFiles(); }, int(kHangMs)));
    ASSERT_EQ(Objects().size(), 2u);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(ContentOf(dynamic_cast<const A_Image&>(*Objects()[i]).imageFile), pictures[i]) << i;
}

// Its size lies past the head of the file that the window reads; the element takes it all the same.
TEST_F(Editing, APastedPhotoAfterLongMetadataTakesItsSize)
{
    auto* data = new QMimeData;
    data->setData("image/jpeg", PhotoAfterMetadata(Qt::blue, {640, 480}));
    QGuiApplication::clipboard()->setMimeData(data);
    Press("Ctrl+V, Escape");
    ASSERT_EQ(Objects().size(), 1u);
    EXPECT_EQ(Objects().back()->Rect().size(), QSizeF(648, 488));
}

// Whatever type the clipboard names, its bytes are decoded as a dropped file's are, within the program's
// bounds.
TEST_F(Editing, APictureOfAnyTypeIsPastedAsAFile)
{
    const QByteArray drawing = "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='30'>"
                               "<rect width='40' height='30' fill='red'/></svg>";
    // Qt's own reader would expand the entity; the program refuses a drawing that declares one.
    const QByteArray declaring = "<?xml version='1.0'?><!DOCTYPE svg [<!ENTITY a 'red'>]>"
                                 + QByteArray(drawing).replace("'red'", "'&a;'");
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString damaged = "The picture is damaged or too large.\n";
    const struct
    {
        const char* type;
        QByteArray bytes;
        const char* suffix;
        QString message;
    } offers[] = {
        {"image/svg+xml", drawing, "svg", {}},
        {"image/svg", drawing, "svg", {}},
        {"image/svgz", Gzipped(Small("", drawing)), "svgz", {}},
        // The type tells nothing: a compressed drawing is still a drawing.
        {"image/xpm", Gzipped(Small("", drawing)), "xpm", {}},
        {"image/x-xpixmap", Written(red, "XPM"), "xpm", {}},
        {"image/ppm", SmallPhoto("ppm"), "ppm", {}},
        {"image/jpg", SmallPhoto("jpg"), "jpg", {}},
        {"application/x-qt-image", SmallPhoto("png"), "png", {}},
        {"image/svg+xml", declaring, nullptr, damaged},
        {"image/xpm", "/* XPM */ no picture", nullptr, damaged},
        {"image/x-unknown", "bytes", nullptr,
         "The program does not read pictures of the type image/x-unknown.\n"},
        {"image/png", QByteArray(kMaxEntryBytes + 1, 0), nullptr,
         "The picture is larger than the limit of 128 MiB for one entry.\n"},
    };
    ForeignClipboard::imageRequests = 0;
    for (const auto& [type, bytes, suffix, message] : offers) {
        QGuiApplication::clipboard()->setMimeData(new ForeignClipboard({{"text/plain", "a"}, {type, bytes}}));
        const size_t before = Objects().size();
        if (!suffix) {
            user.Press(QMessageBox::Ok);
            Press("Ctrl+V");
            EXPECT_EQ(std::exchange(user.messages, {}), QStringList{message}) << type;
            EXPECT_EQ(Objects().size(), before) << type;
            continue;
        }
        Press("Ctrl+V, Escape");
        EXPECT_EQ(Objects().size(), before + 1) << type;
        if (Objects().size() != before + 1)
            continue;
        const auto& image = dynamic_cast<const A_Image&>(*Objects().back());
        EXPECT_TRUE(image.imageFile.endsWith(QString(".") + suffix)) << qPrintable(image.imageFile);
        EXPECT_EQ(ContentOf(image.imageFile), bytes) << type;
        EXPECT_EQ(image.ImagePicture().Size(), QSize(40, 30)) << type;
    }
    EXPECT_EQ(ForeignClipboard::imageRequests, 0);
}

TEST_F(Editing, KeysSelectArrangeAndUndo)
{
    for (const char* caption : {"A", "B", "C"})
        Add(caption);
    const struct
    {
        const char* keys;
        const char* page;
        const char* selected;
    } steps[] = {
        {"Ctrl+Down", "ACB", "C"},
        {"Ctrl+Shift+Down", "CAB", "C"},
        {"Ctrl+Up", "ACB", "C"},
        {"Ctrl+Shift+Up", "ABC", "C"},
        {"Alt+A", "ABC", "AB"},
        {"Ctrl+G", "C(AB)", "(AB)"},
        {"Return, Ctrl+A", "C(AB)", "AB"},
        {"Ctrl+Z, Ctrl+A, Ctrl+Shift+G", "CAB", "CAB"},
        {"Ctrl+Shift+A", "CAB", ""},
        {"Ctrl+A, Ctrl+L, Ctrl+A, Alt+A", "CAB", ""},
        {"Ctrl+Shift+L, Ctrl+A, Delete", "", ""},
        {"Ctrl+Z", "CAB", ""},
        {"Ctrl+Y", "", ""},
    };
    for (const auto& [keys, page, selected] : steps) {
        Press(keys);
        EXPECT_EQ(Captions(Doc().CurrentPage().objects), page) << keys;
        QString chosen = Captions(Doc().SelectedObjects());
        EXPECT_TRUE(std::ranges::is_permutation(chosen, QString(selected)))
            << keys << ": " << qPrintable(chosen);
    }
}

TEST_F(Editing, DeselectingLeavesTheCanvasAsItWas)
{
    const QWidget* canvas = Find<ScrollArea>()->viewport();
    const auto shown = [&] {
        QCoreApplication::processEvents();
        const QRect area(canvas->mapTo(&*window, QPoint()), canvas->size());
        return window->screen()->grabWindow(window->winId()).toImage().copy(area);
    };
    const ObjectPtr label = Add("A", {100.5, 100.8});
    // Each way of selecting, undone by Edit > Deselect: only the repaints asked for may clean up. Handles
    // that end between two pixels are drawn in the further one.
    const std::function<void()> selections[] = {
        [&] {
            QTest::mouseClick(&View(), Qt::LeftButton, {},
                              (label->Rect().center() * View().Zoom()).toPoint());
        },
        [&] { Press("Ctrl+A"); },
        [&] { Press("Alt+A"); },
    };
    for (const float zoom : {1.0f, 1.3f, 3.0f}) {
        View().SetZoom(zoom);
        Press("Ctrl+Shift+A");
        const QImage before = shown();
        for (int way = 0; const auto& select : selections) {
            select();
            ASSERT_EQ(Doc().SelectedObjects(), ObjectList{label}) << way;
            ASSERT_NE(shown(), before) << way;
            Press("Ctrl+Shift+A");
            EXPECT_EQ(shown(), before) << "way " << way++ << " at " << zoom;
        }
    }
}

TEST_F(Editing, CommandsWithNothingToDoLeaveNoHistory)
{
    Add("A");
    Add("B");
    Press("Ctrl+A, Ctrl+Up, Ctrl+Down, Ctrl+Shift+Up, Ctrl+Shift+Down, Ctrl+Shift+G, Ctrl+Shift+L, Return");
    EXPECT_FALSE(View().IsEditing());
    Press("Ctrl+Shift+A, Ctrl+X, Ctrl+V, Ctrl+Shift+V, Ctrl+D, Delete, Ctrl+G, Ctrl+L, Ctrl+Up");
    EXPECT_EQ(Steps(), 2);
}

TEST_F(Editing, AnOpenEditorKeepsTheSelection)
{
    Add("A");
    Add("B");
    Press("Return");
    Menus().act_InvertSelection->trigger();
    Menus().act_SelectAll->trigger();
    EXPECT_EQ(Captions(Doc().SelectedObjects()), "B");
    Press("X, Return");
    EXPECT_EQ(Captions(Objects()), "Ax");
    EXPECT_FALSE(View().IsEditing());
}

} // namespace kanvix::test
