#include "panels/property/BoundsField.h"

#include "canvas/commands/GeometryCommands.h"

namespace kanvix {
namespace {

using Numbers = std::array<qreal, 4>;

Numbers Parse(QString text)
{
    const QStringList pieces = text.replace("  ", ",").split(',');
    Numbers numbers;
    for (int i = 0; i < std::ssize(numbers); ++i)
        numbers[i] = pieces.value(i).toInt();
    return numbers;
}

QString FourDigits(qreal value)
{
    return QString::number(qRound(std::clamp(value, 0.0, 9999.0)));
}

} // namespace

BoundsField::BoundsField(QWidget* parent) : PanelField(parent)
{
    setInputMask("9000,9000  9000,9000;_");
}

QSize BoundsField::sizeHint() const
{
    // The line edit's own hint is room for 17 x's and its margins.
    constexpr int kHintedLetters = 17;
    QSize hint = QLineEdit::sizeHint();
    const int margins = hint.width() - kHintedLetters * fontMetrics().horizontalAdvance('x');
    int text = 0;
    for (const char* widest : {"9999,9999  9999,9999", "9___,9___  9___,9___"})
        text = std::max(text, fontMetrics().horizontalAdvance(widest));
    hint.setWidth(std::max(hint.width(), text + margins));
    return hint;
}

void BoundsField::FillXYWH(const Object& object)
{
    const QRectF& r = object.Rect();
    const int cursor = cursorPosition();
    Show(QString("%1,%2  %3,%4")
             .arg(FourDigits(r.x()), FourDigits(r.y()), FourDigits(r.width()), FourDigits(r.height())));
    setCursorPosition(cursor);
    m_group = object.Kind() == KindId::ObjectGroup;
}

bool BoundsField::Send(const QString& formerText)
{
    const Numbers former = Parse(formerText);
    Numbers numbers = Parse(text());
    if (numbers == former)
        return true;
    auto& [x, y, width, height] = numbers;
    if (m_group) {
        width = std::max<qreal>(width, ObjectGroup::MinimumSize());
        height = std::max<qreal>(height, ObjectGroup::MinimumSize());
    } else {
        std::ranges::transform(numbers, former, numbers.begin(), [](qreal now, qreal before) {
            return now == before ? XYWHCommand::kKeep : now;
        });
    }
    emit signal_XYWH({x, y, width, height});
    return true;
}

} // namespace kanvix
