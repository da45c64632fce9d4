#pragma once

#include "model/Mixins.h"
#include "support/Documents.h"

namespace kanvix::test {

/// The least of elements: a black rectangle that can be linked.
template <class Base>
struct Box final : Base, WholeLink
{
    Box() : Base(KindId::Canvas) {}
    ObjectPtr Clone() const override { return std::make_shared<Box>(*this); }
    void Draw(QPainter& painter, const QRectF& r) const override { painter.fillRect(r, Qt::black); }
};

template <class Base = Object>
ObjectPtr MakeBox(const QRectF& rect, const QList<int>& links = {})
{
    auto box = std::make_shared<Box<Base>>();
    box->SetRect(rect);
    box->links = links;
    return box;
}

} // namespace kanvix::test
