#pragma once

#include "model/Object.h"

#include <functional>

namespace kanvix {

/// An element that moves, scales, paints and saves its members as one.
class ObjectGroup final : public Object
{
public:
    ObjectGroup() : Object(KindId::ObjectGroup) {}

    static constexpr int MinimumSize() { return 10; }

    /// Appends a member and grows the group's rectangle around it.
    void AddObject(const ObjectPtr& object);
    /// Grows the group's rectangle around the members, as AddObject() does around each. A file's members may
    /// have grown since they were added.
    void HoldMembers();
    /// Fits the group's rectangle to the members.
    void UpdateBounds();

    ObjectPtr Clone() const override;
    QString Name() const override;
    void SetRect(const QRectF& rect) override;
    void Move(const QPointF& offset) override;
    void Normalize() override;
    void ResizeByHandle(int handle, const QPointF& point) override;
    void Paint(QPainter& painter, const QRectF& area) const override;
    void EditInPlace(MainDoc& doc) override;
    void Save(SaveContext& context) const override;
    void Load(const QXmlStreamAttributes& attributes) override;

    ObjectList members;
    /// Empty while the user has given it none.
    QString name;

private:
    /// Maps the members from the group's former rectangle onto its present one.
    void TransformMembers(const QRectF& former);
};

using GroupPtr = std::shared_ptr<ObjectGroup>;

/// How many groups may lie inside each other. Reading, painting and saving all recurse into groups, so the
/// stack sets a bound; what is edited must stay within it, or its file could not be opened again.
inline constexpr int kMaxGroupDepth = 500;

/// The most groups that lie inside each other among the elements.
int GroupDepth(const ObjectList& objects);

/// Null unless the element is a group.
GroupPtr AsGroup(const ObjectPtr& object);

/// Visits the elements and, behind each group, its members to any depth.
void ForEachObject(const ObjectList& objects, const std::function<void(Object&)>& visit);

/// The id of the page that the topmost link at the point leads to, or 0. Looks into groups.
int LinkAt(const ObjectList& objects, const QPointF& point);
/// Appends the link areas of the elements, topmost first. Looks into groups.
void CollectLinks(const ObjectList& objects, QList<QRectF>& areas, QList<int>& pageIds);

} // namespace kanvix
