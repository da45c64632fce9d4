#include "AppTest.h"
#include "dialogs/CaptureDlg.h"
#include "dialogs/ColorButton.h"
#include "dialogs/ColorFrame.h"
#include "dialogs/IconDlg.h"
#include "dialogs/ImageDlg.h"
#include "dialogs/LinkDlg.h"
#include "model/Mixins.h"
#include "panels/dock/DockWidget.h"
#include "panels/property/Property.h"
#include "panels/property/PropertySection.h"
#include "support/Buttons.h"
#include "support/HostileFiles.h"
#include "support/Modal.h"
#include "support/PropertyPanel.h"
#include "support/Variants.h"

#include <QButtonGroup>
#include <QListWidget>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QStyleOptionSlider>

namespace kanvix::test {
namespace {

class PropertySlotsTest : public AppTest
{
protected:
    /// Adds the elements, which selects just them.
    void Add(const ObjectList& objects) { Push<AddCommand>(doc, objects); }

    template <class T = Object>
    std::shared_ptr<T> Add(KindId kind, const QPointF& position = {50, 50})
    {
        const ObjectPtr object = CreateObject(kind, position);
        Add({object});
        return std::dynamic_pointer_cast<T>(object);
    }

    int Steps() const { return doc.CurrentPage().undoStack.index(); }
    QAbstractButton& Button(const char* icon) const { return *panel.findChild<QAbstractButton*>(icon); }

    // Of the first run.
    MainDoc& doc = Doc();
    Property& panel = *Find<Property>();
};

// Presses the handle where it stands and lets it go, that many times.
void ClickHandle(QSlider& slider, int times = 1)
{
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.subControls = QStyle::SC_SliderHandle;
    option.orientation = slider.orientation();
    option.tickPosition = slider.tickPosition();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.sliderPosition();
    option.sliderValue = slider.value();
    const QRect handle =
        slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider);
    for (int i = 0; i < times; ++i) {
        QTest::mouseClick(&slider, Qt::LeftButton, {}, handle.center());
        ASSERT_FALSE(slider.isSliderDown());
    }
}

/// Moves onto the source in the list at the left of a picture dialog, and presses OK.
void ChooseSource(PictureDlg& dialog, PictureDlg::Page page)
{
    dialog.findChild<QListWidget*>({}, Qt::FindDirectChildrenOnly)->setCurrentRow(page);
    dialog.accept();
}

/// Operates every control that the panel shows.
class ControlWalk : public PropertySlotsTest
{
protected:
    void Walk(const ObjectList& objects)
    {
        // So that there is something to fit, to turn and to delete.
        for (const ObjectPtr& object : objects) {
            object->autoResize = false;
            if (auto* icon = dynamic_cast<A_Icon*>(object.get()))
                icon->iconFile = ":/Icon/" + QDir(":/Icon").entryList().last();
            if (auto* image = dynamic_cast<A_Image*>(object.get()))
                image->imageFile = g_WorkDir + "former.png";
        }
        doc.NewPage();
        Add(objects);
        ASSERT_TRUE(panel.isVisible());

        for (QWidget* control : panel.findChildren<QWidget*>()) {
            const QString row = control->parent()->objectName();
            // The action strip is no section, and the library is no part of the page.
            if (!control->isVisible() || !dynamic_cast<PropertySection*>(control->parent())
                || control->objectName() == "Customize")
                continue;
            SCOPED_TRACE(qPrintable(objects.front()->Name() + ' ' + row + control->objectName()));
            if (auto* button = qobject_cast<QAbstractButton*>(control))
                Operate(*button, row);
            else if (auto* slider = qobject_cast<QSlider*>(control))
                Operate(*slider);
            else if (auto* combo = qobject_cast<QComboBox*>(control))
                Operate(*combo);
            else if (auto* field = qobject_cast<QLineEdit*>(control))
                Check([&] { Enter(*field, "11,22  333,444"); }, [&] { return field->text(); },
                      "11,22  333,444");
        }
    }

    /// The edit is one step of the history, changes the page, and leaves the control showing the value.
    void Check(const std::function<void()>& edit, const std::function<QVariant()>& shown = {},
               const QVariant& value = {})
    {
        const QString before = XmlOf(doc);
        const int steps = Steps();
        edit();
        ASSERT_EQ(Steps(), steps + 1);
        EXPECT_TRUE(XmlOf(doc) != before) << "changes nothing";
        doc.UpdateProperty();
        EXPECT_TRUE(!shown || shown() == value) << "does not show the new value";
        doc.Undo();
        EXPECT_EQ(XmlOf(doc), before);
        EXPECT_TRUE(!shown || shown() != value) << "does not show the old value";
    }

private:
    void Operate(QSlider& slider)
    {
        const int value = slider.value() == slider.maximum() ? slider.minimum() : slider.maximum();
        Check([&] { Drag(slider, value); }, [&] { return slider.value(); }, value);
    }

    void Operate(QComboBox& combo)
    {
        const int index = combo.currentIndex() > 0 ? combo.currentIndex() - 1 : 1;
        const Qt::Key key = index < combo.currentIndex() ? Qt::Key_Up : Qt::Key_Down;
        Check([&] { QTest::keyClick(&combo, key); }, [&] { return combo.currentIndex(); }, index);
    }

    void Operate(ColorButton& swatch)
    {
        const QColor color(1, 2, 3);
        const auto choose = [&] {
            swatch.click();
            auto* popup = qobject_cast<ColorFrame*>(QApplication::activePopupWidget());
            ASSERT_TRUE(popup);
            emit popup->signals_Color(color.rgb());
            popup->close();
        };
        Check(
            choose, [&] { return swatch.Color(); }, color);
    }

    void Operate(QAbstractButton& button, const QString& row)
    {
        if (auto* swatch = qobject_cast<ColorButton*>(&button))
            return Operate(*swatch);

        if (!button.isCheckable()) {
            if (!button.text().isEmpty())
                ExpectDialog(row);
            return Check([&] { button.click(); });
        }
        if (const QButtonGroup* group = button.group(); group && button.isChecked())
            group->button(group->checkedId() == 0 ? 1 : 0)->click();
        Check([&] { button.click(); }, [&] { return button.isChecked(); }, !button.isChecked());
    }

    void ExpectDialog(const QString& row)
    {
        if (row == "Link:") {
            user.Expect<LinkDlg>([](LinkDlg& dialog) {
                dialog.findChild<QComboBox*>()->setCurrentIndex(1);
                dialog.accept();
            });
        } else if (row == "Icon:") {
            user.Expect<IconDlg>([](IconDlg& dialog) {
                for (QListWidget* list : dialog.findChildren<QListWidget*>()) {
                    if (list->parent() != &dialog)
                        list->setCurrentRow(0);
                }
                dialog.accept();
            });
        } else {
            user.Expect<ImageDlg>([](ImageDlg& dialog) {
                Click(dialog, "Browse...");
                LoadedPicturesArrive();
                dialog.accept();
            });
            user.ChooseFile(MakeFile("photo.png", PngBytes(Qt::red)));
        }
    }
};

TEST_F(ControlWalk, EveryControlOfEveryKindChangesThePageAndOneUndoRestoresIt)
{
    std::list<QSignalSpy> spies;
    const QMetaObject& meta = Property::staticMetaObject;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        if (!(meta.method(i).attributes() & QMetaMethod::Cloned))
            spies.emplace_back(&panel, meta.method(i));
    }

    for (int id = 0; id < kElementKindCount; ++id)
        Walk({CreateObject(KindId(id), {50, 50})});
    Walk({GroupOf({CreateObject(KindId::Label), CreateObject(KindId::Button, {50, 50})})});
    Button("Customize").click();
    Walk({CreateObject(KindId::Canvas, {10, 10}), CreateObject(KindId::Label, {130, 170}),
          CreateObject(KindId::Button, {600, 500})});

    EXPECT_EQ(spies.size(), 57u);
    for (const QSignalSpy& spy : spies)
        EXPECT_FALSE(spy.isEmpty()) << spy.signal().constData() << " was never sent";
}

TEST_F(PropertySlotsTest, ASliderPreviewsAndCommitsOneStepThatRestoresEachElement)
{
    const auto first = Make<Opacity>(KindId::Canvas);
    const auto second = Make<Opacity>(KindId::Canvas);
    first->opacity = 0.57f;
    Add({std::dynamic_pointer_cast<Object>(first), std::dynamic_pointer_cast<Object>(second)});
    doc.MarkSaved();

    auto& slider = Control<QSlider>(panel, "Opacity:");
    Hold(slider, 70);
    slider.setSliderPosition(40);
    EXPECT_EQ(second->opacity, 0.4f);
    EXPECT_FALSE(doc.IsModified());

    slider.setSliderDown(false);
    EXPECT_EQ(Steps(), 2);
    EXPECT_EQ(first->opacity, 0.4f);
    doc.Undo();
    EXPECT_EQ(first->opacity, 0.57f);
    EXPECT_EQ(second->opacity, 1);
}

// Every change of a slider by the user is one step of the history, and leaves the handle showing what the
// elements hold: from the keys, the wheel and a click in the groove as from a drag.
TEST_F(PropertySlotsTest, EverySliderEditsByEveryWayOfMovingIt)
{
    const auto wheel = [](QSlider& slider, int delta) {
        QWheelEvent event(QPointF(slider.rect().center()), slider.mapToGlobal(slider.rect().center()), {},
                          {0, delta}, {}, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&slider, &event);
    };
    // Each that moves changes the value of the one before, the first from the end that the slider does not
    // stand at. The others leave the handle where it was, and edit nothing.
    const struct
    {
        const char* way;
        std::function<void(QSlider&, bool fromTop)> move;
        bool moves = true;
    } ways[] = {
        {"three clicks on the handle", [](QSlider& s, bool) { ClickHandle(s, 3); }, false},
        {"a press and release", [](QSlider& s, bool) { Drag(s, s.value()); }, false},
        {"a drag back to where it was",
         [](QSlider& s, bool top) {
             const int former = s.value();
             Hold(s, top ? s.minimum() : s.maximum());
             Drag(s, former);
         },
         false},
        {"to the far end",
         [](QSlider& s, bool top) { QTest::keyClick(&s, top ? Qt::Key_Home : Qt::Key_End); }},
        {"to the near end",
         [](QSlider& s, bool top) { QTest::keyClick(&s, top ? Qt::Key_End : Qt::Key_Home); }},
        {"an arrow", [](QSlider& s, bool top) { QTest::keyClick(&s, top ? Qt::Key_Left : Qt::Key_Right); }},
        {"a page",
         [](QSlider& s, bool top) { QTest::keyClick(&s, top ? Qt::Key_PageDown : Qt::Key_PageUp); }},
        {"the wheel", [&](QSlider& s, bool top) { wheel(s, top ? 120 : -120); }},
        {"a click in the groove",
         [](QSlider& s, bool) {
             const bool low = s.value() - s.minimum() < s.maximum() - s.value();
             QTest::mouseClick(&s, Qt::LeftButton, {}, {low ? s.width() - 3 : 2, s.height() / 2});
         }},
        {"a drag", [](QSlider& s, bool) { Drag(s, s.value() == s.minimum() ? s.maximum() : s.minimum()); }},
    };

    QSet<QString> tried;
    for (int id = 0; id < kElementKindCount; ++id) {
        doc.NewPage();
        Add(KindId(id));
        ASSERT_EQ(Steps(), 1) << "filling the sliders edits";
        for (QSlider* slider : panel.findChildren<QSlider*>()) {
            if (!slider->isVisible() || !dynamic_cast<PropertySection*>(slider->parent()))
                continue;
            const auto inRow = slider->parent()->findChildren<QSlider*>();
            const QString row = slider->parent()->objectName() + QString::number(inRow.indexOf(slider));
            tried += row;
            const bool fromTop = slider->value() == slider->maximum();
            QStringList pages{XmlOf(doc)};
            for (const auto& [way, move, moves] : ways) {
                SCOPED_TRACE(qPrintable(doc.CurrentObjects()[0]->Name() + ' ' + row + " by " + way));
                const int steps = Steps(), former = slider->value();
                move(*slider, fromTop);
                const int shown = slider->value();
                if (!moves) {
                    EXPECT_EQ(shown, former);
                    EXPECT_EQ(Steps(), steps);
                    EXPECT_EQ(XmlOf(doc), pages.last());
                    continue;
                }
                ASSERT_NE(shown, former) << "the handle stays";
                EXPECT_EQ(Steps(), steps + 1);
                pages += XmlOf(doc);
                EXPECT_NE(pages.last(), pages[pages.size() - 2]);
                doc.UpdateProperty();
                EXPECT_EQ(slider->value(), shown) << "the elements have another value";
                EXPECT_EQ(Steps(), steps + 1);
            }
            for (pages.removeLast(); !pages.empty(); pages.removeLast()) {
                doc.Undo();
                EXPECT_EQ(XmlOf(doc), pages.last());
            }
        }
    }
    // The icon size, the scroll position, opacity, the pen width, value, progress, the arrow's, the phone's
    // bars, the item spacing and the window's bars.
    EXPECT_EQ(tried.size(), 12) << qPrintable(QStringList(tried.begin(), tried.end()).join(", "));
}

// Where the selected elements differ, the handle shows the first one's value, a click leaves each as it was,
// and a move to any value, that one's too, gives it to all of them.
TEST_F(PropertySlotsTest, ASliderOfDifferingElementsAppliesOnlyWhatIsMoved)
{
    const auto select = [&](const ObjectList& objects) {
        doc.ClearSelection();
        doc.AddToSelection(objects, false);
        doc.UpdateProperty();
    };
    int tried = 0;
    for (int id = 0; id < kElementKindCount; ++id) {
        doc.NewPage();
        const ObjectPtr first = CreateObject(KindId(id), {50, 50});
        const ObjectPtr second = CreateObject(KindId(id), {50, 400});
        Add({first, second});
        for (QSlider* slider : panel.findChildren<QSlider*>()) {
            if (!slider->isVisible() || !dynamic_cast<PropertySection*>(slider->parent()))
                continue;
            SCOPED_TRACE(qPrintable(first->Name() + ' ' + slider->parent()->objectName()));
            ++tried;
            select({second});
            const int shown = slider->value();
            QTest::keyClick(slider, shown == slider->maximum() ? Qt::Key_Home : Qt::Key_End);
            ASSERT_NE(slider->value(), shown);
            const int otherValue = slider->value();
            select({first, second});
            ASSERT_EQ(slider->value(), shown);

            const QString before = XmlOf(doc);
            const int steps = Steps();
            ClickHandle(*slider, 3);
            EXPECT_EQ(Steps(), steps);
            EXPECT_EQ(XmlOf(doc), before);

            Hold(*slider, otherValue);
            Drag(*slider, shown);
            EXPECT_EQ(Steps(), steps + 1);
            select({second});
            EXPECT_EQ(slider->value(), shown);
            doc.Undo();
            EXPECT_EQ(XmlOf(doc), before);
            select({first, second});
        }
    }
    EXPECT_GE(tried, 12);
}

// An edit of the panel that leaves every value as it was adds no step and leaves the document unmodified.
TEST_F(PropertySlotsTest, AnEditThatLeavesEveryValueAsItWasAddsNoStep)
{
    const auto button = [] { return ObjectList{CreateObject(KindId::Button, {50, 50})}; };
    const auto group = [] {
        return ObjectList{
            GroupOf({CreateObject(KindId::Label, {70, 70}), CreateObject(KindId::Button, {90, 90})})};
    };
    const auto aligned = [] {
        return ObjectList{CreateObject(KindId::Button, {50, 50}), CreateObject(KindId::Label, {50, 200})};
    };
    const auto combo = [&](const char* row) { return &Control<QComboBox>(panel, row); };
    const struct
    {
        const char* edit;
        std::function<ObjectList()> objects;
        std::function<void()> operate;
    } cases[] = {
        {"Return in Bounds", button,
         [&] { QTest::keyClick(&Control<QLineEdit>(panel, "Bounds:"), Qt::Key_Return); }},
        {"Return in a group's Bounds", group,
         [&] { QTest::keyClick(&Control<QLineEdit>(panel, "Bounds:"), Qt::Key_Return); }},
        {"Return in the Bounds of two", aligned,
         [&] { QTest::keyClick(&Control<QLineEdit>(panel, "Bounds:"), Qt::Key_Return); }},
        {"Return in Name", group,
         [&] { QTest::keyClick(&Control<QLineEdit>(panel, "Name:"), Qt::Key_Return); }},
        {"the State box re-chosen", button,
         [&] { emit combo("State:")->textActivated(combo("State:")->currentText()); }},
        {"the text size re-chosen", button,
         [&] { emit combo("Text:")->textActivated(combo("Text:")->currentText()); }},
        {"the chosen alignment clicked",
         [] {
             return ObjectList{CreateObject(KindId::Label, {50, 50})};
         },
         [&] {
             const auto buttons = panel.findChildren<QAbstractButton*>(QRegularExpression("^TextAlign\\d$"));
             (*std::ranges::find_if(buttons, &QAbstractButton::isChecked))->click();
         }},
        {"Auto-Size of what fits", button, [&] { Button("Resize").click(); }},
        {"Align Left of aligned elements", aligned, [&] { Button("Align0").click(); }},
        {"the same colour", button,
         [&] { emit panel.signal_Color1(dynamic_cast<Color1&>(*doc.SelectedObjects()[0]).color1); }},
        {"the same links", button, [&] { emit panel.signal_Link({}); }},
        {"the icon as it is", button,
         [&] {
             const auto& icon = dynamic_cast<A_Icon&>(*doc.SelectedObjects()[0]);
             emit panel.signal_Icon(icon.iconFile, icon.iconSize);
         }},
    };
    for (const auto& [edit, objects, operate] : cases) {
        SCOPED_TRACE(edit);
        doc.NewPage();
        Add(objects());
        doc.MarkSaved();
        const QString before = XmlOf(doc);
        const int steps = Steps();
        operate();
        EXPECT_EQ(Steps(), steps);
        EXPECT_EQ(XmlOf(doc), before);
        EXPECT_FALSE(doc.IsModified());
    }

    // An element that resizes itself but has another size, as one from a file may, is fitted.
    doc.NewPage();
    const ObjectPtr unfitted = Add(KindId::Button);
    unfitted->SetRect({50, 50, 400, 300});
    Button("Resize").click();
    EXPECT_EQ(Steps(), 2);
    EXPECT_NE(unfitted->Rect().size(), QSizeF(400, 300));
}

TEST_F(PropertySlotsTest, AChangeOfTheSelectionEndsADragWithoutAnEdit)
{
    const auto dragged = Add<Opacity>(KindId::Canvas);
    auto& slider = Control<QSlider>(panel, "Opacity:");
    Hold(slider, 40);
    const auto next = Add<Opacity>(KindId::Shape);
    slider.setSliderPosition(30);
    slider.setSliderDown(false);
    EXPECT_EQ(Steps(), 2);
    EXPECT_EQ(dragged->opacity, 1);
    EXPECT_EQ(next->opacity, 1);
}

TEST_F(PropertySlotsTest, ElementsThatLackThePropertyAreLeftAlone)
{
    const ObjectPtr label = CreateObject(KindId::Label);
    const ObjectPtr frame = CreateObject(KindId::Window);
    Add({label, frame});
    const QString before = XmlOf({label});
    emit panel.signal_WinTopValue(70);
    emit panel.signal_WinTopValue(70, true);
    emit panel.signal_IPhoneHV(1);
    EXPECT_EQ(XmlOf({label}), before);
    EXPECT_TRUE(XmlOf({frame}).contains(R"(topPos="70")"));
}

TEST_F(PropertySlotsTest, APictureIsCopiedOrElseNothingChanges)
{
    const auto image = Add<A_Image>(KindId::Image);
    const QString file = MakeFile("photo.png", PngBytes(Qt::red));
    {
        const FileSizeLimit fullDisk(10);
        user.Press(QMessageBox::Ok);
        emit panel.signal_Image(file);
    }
    EXPECT_TRUE(user.messages.value(0).contains("Cannot write file"));
    EXPECT_EQ(Steps(), 1);

    emit panel.signal_Image(file);
    EXPECT_TRUE(image->imageFile.startsWith(g_WorkDir));
    emit panel.signal_Image({});
    EXPECT_EQ(image->imageFile, "");
}

// The image dialog's picture, whose size lies past the head of its file, sizes its element all the same.
TEST_F(PropertySlotsTest, AChosenPictureSizesItsElementHoweverFarIntoTheFileItsSizeLies)
{
    const auto image = Add<A_Image>(KindId::Image);
    emit panel.signal_Image(MakeFile("photo.jpg", PhotoAfterMetadata(Qt::red, {640, 480})));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !View().IsCheckingFiles(); }, int(kHangMs)));
    EXPECT_TRUE(image->imageFile.startsWith(g_WorkDir));
    EXPECT_EQ(dynamic_cast<Object&>(*image).Rect().size(), QSizeF(648, 488));
    EXPECT_EQ(Steps(), 2);
}

class CaptureTest : public PropertySlotsTest
{
protected:
    void CaptureImage(QDialog::DialogCode answer, bool fails = false)
    {
        user.Expect<ImageDlg>([](ImageDlg& dialog) { ChooseSource(dialog, PictureDlg::DesktopPage); });
        user.Expect<CaptureDlg>([answer](CaptureDlg& dialog) { dialog.done(answer); });
        if (fails)
            user.Press(QMessageBox::Ok);
        panel.slot_LoadImage();
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->isVisible(); }));
    }
};

TEST_F(CaptureTest, OnlyAConfirmedAndWrittenCaptureBecomesThePicture)
{
    const auto image = Add<A_Image>(KindId::Image);
    CaptureImage(QDialog::Rejected);
    {
        const FileSizeLimit fullDisk(10);
        CaptureImage(QDialog::Accepted, true);
    }
    EXPECT_TRUE(user.messages.value(0).contains("Cannot write file"));
    EXPECT_EQ(Steps(), 1);

    CaptureImage(QDialog::Accepted);
    EXPECT_EQ(image->ImagePicture().Size(), QSize(150, 100));
}

TEST_F(PropertySlotsTest, AGroupGoesIntoTheLibraryUnderThePendingName)
{
    Add({GroupOf({CreateObject(KindId::Label, {70, 70}), CreateObject(KindId::Button, {90, 90})})});
    Control<QLineEdit>(panel, "Name:").setText("Toolbar");
    Button("Customize").click();
    EXPECT_EQ(panel.findChild<QLabel*>()->text(), "Toolbar");

    doc.Undo();
    Start();
    CustomizeLibrary library;
    ASSERT_TRUE(library.LoadCustomizeLibrary());
    ASSERT_EQ(library.Objects().size(), 1u);
    EXPECT_EQ(library.At(0)->Name(), "Toolbar");
    EXPECT_EQ(library.At(0)->Rect().topLeft(), QPointF(5, 5));
}

// It was saved only as the window went, where a full disk lost every change without a word.
TEST_F(PropertySlotsTest, TheLibraryIsSavedAsItChangesAndAFailureIsSaid)
{
    const auto stored = [] {
        CustomizeLibrary library;
        EXPECT_TRUE(library.LoadCustomizeLibrary());
        return library.Objects().size();
    };
    const QString failed =
        "The customize library could not be saved: the library as it was last saved stays.\n"
        "Cannot write file Customize.xml:\n";
    Add(KindId::Label);
    Button("Customize").click();
    EXPECT_EQ(stored(), 1u);
    {
        const FileSizeLimit fullDisk(100);
        user.Press(QMessageBox::Ok);
        Button("Customize").click();
        ASSERT_EQ(user.messages.size(), 1);
        EXPECT_TRUE(user.messages[0].startsWith(failed)) << qPrintable(user.messages[0]);
        EXPECT_EQ(stored(), 1u);
    }
    Button("Customize").click();
    EXPECT_EQ(stored(), 3u);
    EXPECT_EQ(user.messages.size(), 1);
}

TEST_F(PropertySlotsTest, ReturnInAFieldOpensNoCaptionEditorAndBoundsFollowOtherEdits)
{
    const ObjectPtr label = Add(KindId::Label);
    auto& field = Control<QLineEdit>(panel, "Bounds:");
    const QString fitted = field.text();
    Enter(field, "50,50  300,90");
    EXPECT_EQ(label->Rect(), QRectF(50, 50, 300, 90));
    EXPECT_FALSE(View().IsEditing());
    Button("Resize").click();
    EXPECT_EQ(field.text(), fitted);
}

TEST_F(PropertySlotsTest, TheActionStripRunsTheMenusActions)
{
    Add(KindId::Label);
    const auto buttons = panel.findChildren<QAbstractButton*>();
    const auto duplicate = std::ranges::find(buttons, "Duplicate", &QWidget::toolTip);
    ASSERT_NE(duplicate, buttons.end());
    (*duplicate)->click();
    EXPECT_EQ(doc.CurrentPage().objects.size(), 2u);
}

TEST_F(PropertySlotsTest, TheFloatingPanelFollowsTheSelectionUnlessPinned)
{
    const ObjectPtr canvas = Add(KindId::Canvas, {40, 30});
    View().SetZoom(2);
    canvas->SetRect({40, 30, 50, 21});
    doc.UpdateProperty();
    EXPECT_EQ(panel.pos(), View().mapTo(&*window, QPoint(80, 105)));

    Add(KindId::Canvas, {3000, 3000});
    EXPECT_EQ(panel.geometry().bottomRight(), window->rect().bottomRight());

    panel.locked = true;
    panel.move(7, 9);
    Add(KindId::Label);
    EXPECT_EQ(panel.pos(), QPoint(7, 9));
}

TEST_F(PropertySlotsTest, IsHiddenWithoutASelectionDuringAGestureAndInAPresentation)
{
    EXPECT_FALSE(panel.isVisible());
    Add(KindId::Label);
    doc.UpdateProperty(true);
    EXPECT_FALSE(panel.isVisible());
    doc.UpdateProperty();
    EXPECT_TRUE(panel.isVisible());
    doc.Undo();
    EXPECT_FALSE(panel.isVisible());

    Add(KindId::Label);
    Menus().act_Fullscreen->trigger();
    ASSERT_EQ(View().CurrentTool(), ToolId::Presentation);
    doc.UpdateProperty();
    EXPECT_FALSE(panel.isVisible());
}

TEST_F(PropertySlotsTest, DockedItStaysDuringGesturesAndIsSoInTheNextRun)
{
    Add(KindId::Table);
    Menus().act_FixedProperty->trigger();
    EXPECT_FALSE(Menus().act_FloatProperty->isChecked());
    Add(KindId::Label);
    doc.UpdateProperty(true);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(Find<DockWidget>()->isAncestorOf(&panel));

    Menus().act_FloatProperty->trigger();
    Add(KindId::PieChart);
    EXPECT_EQ(panel.parent(), &*window);
    EXPECT_EQ(panel.size(), panel.sizeHint());

    panel.locked = true;
    Menus().act_FixedProperty->trigger();
    Start();
    EXPECT_TRUE(Find<DockWidget>()->isAncestorOf(Find<Property>()));
    EXPECT_TRUE(Find<Property>()->locked);
    EXPECT_FALSE(Find<Property>()->isVisible());
}

TEST_F(PropertySlotsTest, ABrowserHidesTheDockedPanelWhileTheHandIsHeld)
{
    Menus().act_FixedProperty->trigger();
    Add(KindId::Label);
    ASSERT_TRUE(panel.isVisible());
    View().slot_EnableDragTool();
    ASSERT_EQ(View().CurrentTool(), ToolId::Hand);
    Find<DockWidget>()->slot_SideChange(SideMode::PageBrowser);
    EXPECT_FALSE(panel.isVisible());
}

} // namespace
} // namespace kanvix::test
