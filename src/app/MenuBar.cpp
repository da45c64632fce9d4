#include "app/MenuBar.h"

#include "base/Globals.h"
#include "base/Identity.h"
#include "base/Theme.h"
#include "base/picture/Picture.h"
#include "canvas/CaptionEditor.h"

namespace kanvix {
namespace {

// A menu of the bar opens by Alt and the first letter of its English name, even while a caption is edited.
QString BarTitle(const LangText& text)
{
    const QString title = text.Translated();
    return title == text.key ? '&' + title : QString("%1(&%2)").arg(title, QChar::fromLatin1(text.key[0]));
}

} // namespace

MenuBar::MenuBar(QWidget* parent) : QMenuBar(parent)
{
    setNativeMenuBar(false); // It stands in the tab strip.
    slot_UpdateStyle();
    for (const ActionRow& row : ActionTable()) {
        QMenu* menu = row.menu ? this->*row.menu : nullptr;
        if (const auto* action = std::get_if<ActionMember>(&row.entry)) {
            this->** action = CreateAction(row);
            if (menu)
                menu->addAction(this->**action);
        } else if (const auto* submenu = std::get_if<MenuMember>(&row.entry)) {
            this->** submenu = new QMenu(this);
            menu ? menu->addMenu(this->**submenu) : addMenu(this->**submenu);
        } else {
            menu->addSeparator();
        }
    }
    // They keep the document or leave it, and change nothing under an open caption edit.
    for (QAction* action : {act_Save, act_SaveAs, act_Exit})
        action->setProperty(kEndsCaptionEdit, true);
    for (QAction*& action : act_RecentFile) {
        action = menu_RecentFiles->addAction(QString());
        action->setVisible(false);
    }
    slot_UpdateLang();
}

QAction* MenuBar::CreateAction(const ActionRow& row)
{
    auto* action = new QAction(this);
    if (row.keys)
        action->setShortcuts(QKeySequence::listFromString(row.keys));
    if (row.icon)
        action->setIcon(PictureIcon(row.icon));
    action->setIconVisibleInMenu(false);
    action->setCheckable(row.check != ActionRow::Plain);
    action->setChecked(row.check == ActionRow::Checked);
    action->setEnabled(row.slot != nullptr);
    return action;
}

void MenuBar::Connect(const Commands& commands)
{
    for (const ActionRow& row : ActionTable()) {
        if (row.slot)
            connect(this->*std::get<ActionMember>(row.entry), &QAction::triggered, this,
                    [slot = row.slot, commands] { slot(commands); });
    }
}

void MenuBar::slot_UpdateLang()
{
    constexpr int kSpareWidth = 5;
    for (const ActionRow& row : ActionTable()) {
        if (const auto* action = std::get_if<ActionMember>(&row.entry))
            (this->**action)->setText(row.text.Translated());
        else if (const auto* menu = std::get_if<MenuMember>(&row.entry))
            (this->**menu)->setTitle(row.menu ? row.text.Translated() : BarTitle(row.text));
    }
    act_About->setText(QString("%1 %2...").arg(act_About->text(), AppTitle()));
    setFixedWidth(sizeHint().width() + kSpareWidth);
}

void MenuBar::slot_UpdateStyle()
{
    const QString font = g_UIFont == "System Default" ? "" : QString(R"( font-family: "%1";)").arg(g_UIFont);
    setStyleSheet(
        QString("QMenuBar {background-color: transparent;%1}"
                "QMenuBar::item {background-color: transparent; border: 1px solid transparent; "
                "padding: 2px 6px 2px 6px; color: %2;}"
                "QMenuBar::item:selected {background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                "stop:0 %3, stop:1 %4); border: 1px solid %3; color: white; border-radius: 0px;}")
            .arg(font, g_UIColorSet.uiColor2.name(), g_UIColorSet.uiColor3.name(),
                 g_UIColorSet.uiColor4.name()));
}

} // namespace kanvix
