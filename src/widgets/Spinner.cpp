#include "widgets/Spinner.h"

#include <QMovie>

namespace kanvix {

Spinner::Spinner(const QString& resource, QWidget* parent) : QLabel(parent)
{
    setMovie(new QMovie(resource, {}, this));
    movie()->jumpToFrame(0);
    setFixedSize(movie()->frameRect().size());
}

void Spinner::showEvent(QShowEvent*)
{
    movie()->start();
}

void Spinner::hideEvent(QHideEvent*)
{
    movie()->stop();
}

} // namespace kanvix
