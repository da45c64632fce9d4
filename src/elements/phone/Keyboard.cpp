#include "elements/phone/Keyboard.h"

namespace kanvix {

void Keyboard::Properties(Attributes& attributes)
{
    attributes("keyboardHori", keyboardHori);
}

void Keyboard::AutoSize()
{
    if (autoResize)
        Resize(Keys().Size().width(), Keys().Size().height());
}

void Keyboard::Draw(QPainter& painter, const QRectF& r) const
{
    QRectF target(QPointF(), QSizeF(Keys().Size()).scaled(r.size(), Qt::KeepAspectRatio));
    target.moveCenter(r.center());
    Keys().Draw(painter, target);
}

const Picture& Keyboard::Keys() const
{
    static const Picture portrait(":/ObjectRes/keyboard1");
    static const Picture landscape(":/ObjectRes/keyboard2");
    return keyboardHori ? landscape : portrait;
}

} // namespace kanvix
