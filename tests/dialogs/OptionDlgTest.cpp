#include "dialogs/OptionDlg.h"

#include "base/Globals.h"
#include "base/Preferences.h"
#include "base/Theme.h"
#include "support/Buttons.h"
#include "support/Support.h"

#include <QFontComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

namespace kanvix {
namespace {

using namespace settings;
using test::Click;

QComboBox* BoxWith(const OptionDlg& dialog, const QString& item)
{
    const auto boxes = dialog.findChildren<QComboBox*>();
    return *std::ranges::find_if(boxes, [&](QComboBox* box) { return box->findText(item) >= 0; });
}

QString Hint(const OptionDlg& dialog)
{
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text().contains("Shift+Alt"))
            return label->text().section('>', 1).section('<', 0, 0);
    }
    return {};
}

void EditEverything(OptionDlg& dialog)
{
    for (const QString item : {"Arial", "DejaVu Serif", "PageUp / PageDown"})
        BoxWith(dialog, item)->setCurrentText(item);
    Click(dialog, "Use HandCursor In Presentation Mode");
    Click(dialog, "Snap to grid");
    dialog.findChild<QSlider*>()->setValue(7);
}

// The stored values, then those in use.
QString Preferences()
{
    return QString("%1, %2, %3 %4; %5 %6 %7 %8")
        .arg(INI::Value(kUIFont), INI::Value(kObjectFont), INI::Value(kSnapType), INI::Value(kSnapValue))
        .arg(int(g_PresentationWheelScrollZoom))
        .arg(g_PresentationHandCursor)
        .arg(int(g_SnapType))
        .arg(g_SnapRange);
}

const QString kDefaults = "Microsoft JhengHei, Comic Sans MS, 0 4; 1 1 0 4";
const QString kEdited = "Arial, DejaVu Serif, 2 7; 0 0 2 7";

void EditAndPress(const QString& button)
{
    OptionDlg dialog(nullptr);
    EditEverything(dialog);
    Click(dialog, button);
}

} // namespace

TEST(OptionDlg, OkAppliesCancelDoesNotAndDefaultResets)
{
    EditAndPress("Cancel");
    EXPECT_EQ(Preferences(), kDefaults);
    EditAndPress("OK");
    EXPECT_EQ(Preferences(), kEdited);
    EXPECT_EQ(g_ObjectFont, "Comic Sans MS") << "fonts wait for the next start";
    EditAndPress("Default");
    EXPECT_EQ(Preferences(), kDefaults);
}

TEST(OptionDlg, AnUntouchedOkKeepsFontsThatAreMissingOrAwaitTheRestart)
{
    EditAndPress("OK");
    Click(OptionDlg(nullptr), "OK");
    EXPECT_EQ(Preferences(), kEdited);

    INI::SetValue(kObjectFont, "No Such Font");
    Click(OptionDlg(nullptr), "OK");
    EXPECT_EQ(INI::Value(kObjectFont), "No Such Font");
}

TEST(OptionDlg, ValuesEditedByHandComeBackIntoRange)
{
    INI::SetValue(kUIFont, "Other");
    INI::SetValue(kPresentationWheel, 9);
    INI::SetValue(kSnapType, 3);
    INI::SetValue(kSnapValue, 25);
    LoadSettings();
    Click(OptionDlg(nullptr), "OK");
    EXPECT_EQ(Preferences(), "System Default, Comic Sans MS, 0 10; 0 1 0 10");
}

TEST(OptionDlg, AsksForALanguageAtOnceAndFollowsIt)
{
    OptionDlg dialog(nullptr);
    QSignalSpy asked(&dialog, &OptionDlg::signal_ChangeLanguage);
    QTest::keyClick(BoxWith(dialog, "English"), Qt::Key_Home);
    EXPECT_EQ(asked, QList<QVariantList>{{QString("中文(简体)")}});

    test::FindButton(dialog, "Default")->setText("stale");
    test::FindButton(dialog, "Snap to grid")->setText("stale");
    dialog.slot_UpdateLang();
    EXPECT_FALSE(test::FindButton(dialog, "stale"));
}

TEST(OptionDlg, DefaultAsksForEnglishAndBlackOnlyWhenTheyAreNotCurrent)
{
    for (const bool current : {true, false}) {
        OptionDlg dialog(nullptr);
        g_Language = current ? "en_GB" : "zh_TW";
        SetTheme(current ? Theme::Black : Theme::Green);
        QSignalSpy language(&dialog, &OptionDlg::signal_ChangeLanguage);
        QSignalSpy theme(&dialog, &OptionDlg::signal_ChangeUIColor);
        Click(dialog, "Default");
        EXPECT_EQ(language + theme,
                  (current ? QList<QVariantList>() : QList<QVariantList>{{"English"}, {0}}));
    }
}

TEST(OptionDlg, TheHintTellsWhatTheKeysSwitchTo)
{
    OptionDlg dialog(nullptr);
    EXPECT_EQ(Hint(dialog), "Shift+Alt: Snap to other objects; Ctrl+Alt: Snap to grid");
    Click(dialog, "Snap to other objects");
    EXPECT_EQ(Hint(dialog), "Shift+Alt: None; Ctrl+Alt: Snap to grid");
    Click(dialog, "Snap to grid");
    EXPECT_EQ(Hint(dialog), "Shift+Alt: Snap to other objects; Ctrl+Alt: None");
}

} // namespace kanvix
