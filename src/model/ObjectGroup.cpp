#include "model/ObjectGroup.h"

#include "model/MainDoc.h"
#include "model/Mixins.h"
#include "model/PageFile.h"

#include <QPainter>

#include <ranges>

namespace kanvix {

void ObjectGroup::AddObject(const ObjectPtr& object)
{
    members.push_back(object);
    Object::SetRect(Rect() | object->Rect());
}

void ObjectGroup::HoldMembers()
{
    for (const ObjectPtr& member : members)
        Object::SetRect(Rect() | member->Rect());
}

void ObjectGroup::UpdateBounds()
{
    if (members.empty())
        Resize(MinimumSize(), MinimumSize());
    else
        Object::SetRect(BoundsOf(members));
}

ObjectPtr ObjectGroup::Clone() const
{
    auto clone = std::make_shared<ObjectGroup>(*this);
    clone->members = CloneAll(members);
    return clone;
}

QString ObjectGroup::Name() const
{
    return name.isEmpty() ? Object::Name() : name;
}

void ObjectGroup::SetRect(const QRectF& rect)
{
    const QRectF former = Rect();
    Object::SetRect(rect);
    TransformMembers(former);
}

void ObjectGroup::Move(const QPointF& offset)
{
    Object::Move(offset);
    for (const ObjectPtr& member : members)
        member->Move(offset);
}

void ObjectGroup::Normalize()
{
    Object::Normalize();
    for (const ObjectPtr& member : members)
        member->Normalize();
}

void ObjectGroup::ResizeByHandle(int handle, const QPointF& point)
{
    const Qt::Edges edges = HandleEdges(handle);
    QRectF rect = Rect();
    if (edges & Qt::LeftEdge)
        rect.setLeft(std::min(point.x(), rect.right() - MinimumSize()));
    if (edges & Qt::RightEdge)
        rect.setRight(std::max(point.x(), rect.left() + MinimumSize()));
    if (edges & Qt::TopEdge)
        rect.setTop(std::min(point.y(), rect.bottom() - MinimumSize()));
    if (edges & Qt::BottomEdge)
        rect.setBottom(std::max(point.y(), rect.top() + MinimumSize()));
    SetRect(rect);
}

void ObjectGroup::TransformMembers(const QRectF& former)
{
    const auto factor = [](qreal to, qreal from) { return qFuzzyIsNull(from) ? 1 : to / from; };
    const QTransform mapping =
        QTransform::fromTranslate(Rect().x(), Rect().y())
            .scale(factor(Rect().width(), former.width()), factor(Rect().height(), former.height()))
            .translate(-former.x(), -former.y());
    for (const ObjectPtr& member : members) {
        QRectF rect = mapping.mapRect(member->Rect());
        if (!(member->ResizeAxes() & Qt::Horizontal))
            rect.setWidth(member->Rect().width());
        if (!(member->ResizeAxes() & Qt::Vertical))
            rect.setHeight(member->Rect().height());
        member->SetRect(rect);
    }
}

void ObjectGroup::Paint(QPainter& painter, const QRectF& /*area*/) const
{
    const QRectF visible = VisibleArea(painter);
    const QRectF own = RepaintRect();
    for (const ObjectPtr& member : members) {
        if (const QRectF area = member->RepaintRect(); area.intersects(visible))
            member->Paint(painter, area & own);
    }
}

void ObjectGroup::EditInPlace(MainDoc& doc)
{
    doc.EnterGroupEdit(AsGroup(shared_from_this()));
}

void ObjectGroup::Save(SaveContext& context) const
{
    context.xml.writeStartElement("objects");
    SaveCommon(context);
    for (const ObjectPtr& member : members)
        member->Save(context);
    context.xml.writeEndElement();
}

void ObjectGroup::Load(const QXmlStreamAttributes& attributes)
{
    Object::Load(attributes);
    if (const QStringView stored = attributes.value("objectName"); stored != Object::Name())
        name = stored.toString();
}

int GroupDepth(const ObjectList& objects)
{
    int depth = 0;
    for (const ObjectPtr& object : objects) {
        if (const GroupPtr group = AsGroup(object))
            depth = std::max(depth, 1 + GroupDepth(group->members));
    }
    return depth;
}

GroupPtr AsGroup(const ObjectPtr& object)
{
    return object && object->Kind() == KindId::ObjectGroup ? std::static_pointer_cast<ObjectGroup>(object)
                                                           : nullptr;
}

void ForEachObject(const ObjectList& objects, const std::function<void(Object&)>& visit)
{
    for (const ObjectPtr& object : objects) {
        visit(*object);
        if (const GroupPtr group = AsGroup(object))
            ForEachObject(group->members, visit);
    }
}

int LinkAt(const ObjectList& objects, const QPointF& point)
{
    for (const ObjectPtr& object : objects | std::views::reverse) {
        const GroupPtr group = AsGroup(object);
        const auto* linkTo = dynamic_cast<const LinkTo*>(object.get());
        if (const int pageId = group ? LinkAt(group->members, point) : linkTo ? linkTo->LinkAt(point) : 0)
            return pageId;
    }
    return 0;
}

void CollectLinks(const ObjectList& objects, QList<QRectF>& areas, QList<int>& pageIds)
{
    for (const ObjectPtr& object : objects | std::views::reverse) {
        if (const GroupPtr group = AsGroup(object))
            CollectLinks(group->members, areas, pageIds);
        else if (const auto* linkTo = dynamic_cast<const LinkTo*>(object.get()))
            linkTo->CollectLinks(areas, pageIds);
    }
}

} // namespace kanvix
