#pragma once

#include "model/MainDoc.h"

namespace kanvix {

class TagCloud;

/// All that moving, scaling and fitting change in elements, as it once was: rectangles, auto-resize flags and
/// the sizes of a tag cloud's words. None of it can be reversed exactly by calculation.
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
    std::vector<std::pair<std::shared_ptr<TagCloud>, QList<qint8>>> m_tagSizes;
};

} // namespace kanvix
