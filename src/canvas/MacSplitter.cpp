#include "canvas/MacSplitter.h"

#include "base/Theme.h"

#include <QPainter>

namespace kanvix {
namespace {

class MacSplitterHandle final : public QSplitterHandle
{
public:
    using QSplitterHandle::QSplitterHandle;

    QSize sizeHint() const override { return {1, QSplitterHandle::sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter(this).fillRect(rect(), g_UIColorSet.uiColor4);
    }
};

} // namespace

QSplitterHandle* MacSplitter::createHandle()
{
    return new MacSplitterHandle(orientation(), this);
}

} // namespace kanvix
