#include "app/DialogStyle.h"

#include "base/picture/Picture.h"

namespace kanvix {
namespace {

constexpr std::pair<QStyle::StandardPixmap, const char*> kSigns[] = {
    {QStyle::SP_MessageBoxQuestion, ":/Res/MessageQuestion"},
    {QStyle::SP_MessageBoxInformation, ":/Res/MessageInformation"},
    {QStyle::SP_MessageBoxWarning, ":/Res/MessageWarning"},
    {QStyle::SP_MessageBoxCritical, ":/Res/MessageCritical"},
};

} // namespace

int DialogStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* returned) const
{
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return false;
    return QProxyStyle::styleHint(hint, option, widget, returned);
}

QIcon DialogStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    for (const auto& [sign, picture] : kSigns) {
        if (sign == icon)
            return PictureIcon(picture);
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

} // namespace kanvix
