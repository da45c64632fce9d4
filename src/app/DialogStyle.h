#pragma once

#include <QProxyStyle>

namespace kanvix {

/// The platform's style, but with the program's own signs in message boxes and no pictures on dialog buttons.
class DialogStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};

} // namespace kanvix
