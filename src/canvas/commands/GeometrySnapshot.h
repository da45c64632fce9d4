#pragma once

#include "model/MainDoc.h"

namespace kanvix {

/// The rectangles and auto-resize flags of elements as they once were. Scaling, fitting and even moving
/// cannot be reversed exactly by calculation, so whatever has to be taken back is recorded.
class GeometrySnapshot
{
public:
    GeometrySnapshot() = default;
    /// Records the elements, their members to any depth, and the entered groups around them.
    GeometrySnapshot(const MainDoc& doc, const ObjectList& objects);

    void Restore() const;

private:
    struct Entry
    {
        ObjectPtr object;
        QRectF rect;
        bool autoResize;
    };

    void Record(const ObjectPtr& object);
    void RecordWithMembers(const ObjectList& objects);

    std::vector<Entry> m_entries;
};

} // namespace kanvix
