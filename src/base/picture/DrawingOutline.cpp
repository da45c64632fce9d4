#include "base/picture/DrawingOutline.h"

#include <QList>
#include <QtMath>

#include <algorithm>

namespace kanvix {

Outline PointsOutline(QStringView text)
{
    Outline outline;
    Numbers numbers(text);
    for (std::optional<double> x, y; (x = numbers.Next()) && (y = numbers.Next());)
        outline.To(*x, *y);
    return outline;
}

Outline PathOutline(QStringView data)
{
    Outline outline;
    Numbers numbers(data);
    double startX = 0, startY = 0;
    QChar command;
    double args[7];
    while (!numbers.AtEnd()) {
        if (const QChar letter = numbers.Letter(); !letter.isNull()) {
            command = letter;
            numbers.Skip();
            if (command.toUpper() == 'Z') {
                outline.To(startX, startY);
                continue;
            }
        }
        const QChar upper = command.toUpper();
        const int count = QStringView(u"MLTHVCSQA").indexOf(upper) < 0 ? -1
                          : upper == 'H' || upper == 'V'               ? 1
                          : upper == 'C'                               ? 6
                          : upper == 'S' || upper == 'Q'               ? 4
                          : upper == 'A'                               ? 7
                                                                       : 2;
        if (count < 0)
            break;
        for (int i = 0; i < count; ++i) {
            const std::optional<double> arg = numbers.Next();
            if (!arg)
                return outline;
            args[i] = *arg;
        }
        const bool relative = command.isLower();
        const double fromX = relative ? outline.x : 0, fromY = relative ? outline.y : 0;
        const auto to = [&](double x, double y) { outline.To(fromX + x, fromY + y); };
        if (upper == 'H') {
            outline.To(fromX + args[0], outline.y);
        } else if (upper == 'V') {
            outline.To(outline.x, fromY + args[0]);
        } else if (upper == 'A') {
            // An arc stays within its radii of its ends.
            outline.across += 2 * std::abs(args[0]);
            outline.down += 2 * std::abs(args[1]);
            to(args[5], args[6]);
        } else {
            for (int i = 0; i < count; i += 2)
                to(args[i], args[i + 1]);
        }
        if (upper == 'M') {
            startX = outline.x;
            startY = outline.y;
            command = relative ? 'l' : 'L';
        }
    }
    return outline;
}

double Stretch(QStringView transform)
{
    // The linear part, a b c d, of all its functions in turn; rotations and translations stretch nothing.
    double a = 1, b = 0, c = 0, d = 1;
    for (qsizetype at = 0;;) {
        const qsizetype open = transform.indexOf('(', at);
        const qsizetype close = open < 0 ? -1 : transform.indexOf(')', open);
        if (close < 0)
            break;
        QStringView name = transform.sliced(at, open - at);
        while (!name.isEmpty() && Numbers::IsSeparator(name.front()))
            name = name.sliced(1);
        name = name.trimmed();
        QList<double> args;
        Numbers numbers(transform.sliced(open + 1, close - open - 1));
        for (std::optional<double> arg; (arg = numbers.Next());)
            args += *arg;
        at = close + 1;
        double m[4] = {1, 0, 0, 1};
        if (name == u"matrix" && args.size() == 6) {
            std::copy(args.begin(), args.begin() + 4, m);
        } else if (name == u"scale" && !args.isEmpty()) {
            m[0] = args[0];
            m[3] = args.size() > 1 ? args[1] : args[0];
        } else if (name == u"skewX" && !args.isEmpty()) {
            m[2] = std::tan(qDegreesToRadians(args[0]));
        } else if (name == u"skewY" && !args.isEmpty()) {
            m[1] = std::tan(qDegreesToRadians(args[0]));
        }
        const double na = a * m[0] + c * m[1], nb = b * m[0] + d * m[1];
        const double nc = a * m[2] + c * m[3], nd = b * m[2] + d * m[3];
        a = na, b = nb, c = nc, d = nd;
    }
    // The largest singular value of the linear part.
    const double sum = a * a + b * b + c * c + d * d, determinant = a * d - b * c;
    return std::sqrt((sum + std::sqrt(std::max(0.0, sum * sum - 4 * determinant * determinant))) / 2);
}

} // namespace kanvix
