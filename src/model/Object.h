#pragma once

#include "model/Geometry.h"
#include "model/Kinds.h"

#include <QFont>

#include <memory>
#include <vector>

class QXmlStreamAttributes;

namespace kanvix {

class Attributes;
class MainDoc;
class Object;
struct LoadContext;
struct SaveContext;

/// Pages, groups, the selection and undo commands share their elements.
using ObjectPtr = std::shared_ptr<Object>;
/// In stacking order, bottom first, unless said otherwise.
using ObjectList = std::vector<ObjectPtr>;

/// The resize handles, clockwise. HitTest() without handles answers 1 for the body.
enum Handle {
    NoHandle,
    TopLeftHandle,
    TopHandle,
    TopRightHandle,
    RightHandle,
    BottomRightHandle,
    BottomHandle,
    BottomLeftHandle,
    LeftHandle,
};

/// The edges of the rectangle that a handle drags.
Qt::Edges HandleEdges(int handle);

/// How a kind's caption is edited, and what its "text" element holds.
struct CaptionFormat
{
    enum Editor { NoCaption, SingleLine, MultiLine };

    Editor editor = NoCaption;
    /// One "p" for the whole caption instead of one per line.
    bool onePara = false;
    bool font = false;
    bool align = false;
    bool alignV = false;
};

/// The root of every page element. A kind derives from it through Element (elements/Element.h).
class Object : public std::enable_shared_from_this<Object>
{
public:
    static constexpr int kDefaultFontSize = 10;

    explicit Object(KindId id);
    virtual ~Object() = default;
    Object& operator=(const Object&) = delete;

    virtual ObjectPtr Clone() const = 0;

    KindId Kind() const { return m_kind; }
    virtual QString Name() const { return KindName(m_kind); }

    // Geometry, in page units. Width and height may be negative until Normalize().

    const QRectF& Rect() const { return m_rect; }
    virtual void SetRect(const QRectF& rect) { m_rect = rect; }
    virtual void Move(const QPointF& offset) { m_rect.translate(offset); }
    virtual void Normalize() { m_rect = m_rect.normalized(); }
    /// Drags the handle's edges to the point, as far as ResizeAxes() allows.
    virtual void ResizeByHandle(int handle, const QPointF& point);
    /// The directions in which the user may resize the element.
    virtual Qt::Orientations ResizeAxes() const { return Qt::Horizontal | Qt::Vertical; }

    /// Fits the element to its content. Called after the caption, the font or a picture has changed.
    virtual void AutoSize() {}
    /// Called by the factory on a new element, but not on one that is about to be read from a file.
    virtual void AfterCreate() { AutoSize(); }

    QRectF BoundingRect() const { return m_rect.normalized(); }
    /// The area that the element may paint into.
    QRectF RepaintRect() const { return Grown(Bounded(m_rect), kPaintMargin); }

    QPointF HandlePoint(int handle) const;
    /// The handle's square, which is 6 screen pixels wide at any zoom.
    QRectF HandleRect(int handle, float zoom) const;
    static Qt::CursorShape HandleCursor(int handle);
    /// With handles: the handle at the point. Without: 1 inside the body. 0 for a miss and when locked.
    int HitTest(const QPointF& point, bool handles, float zoom = 1) const;

    // Painting, which changes neither the element nor the painter.

    /// Paints the element, clipped to the area.
    virtual void Paint(QPainter& painter, const QRectF& area) const;
    /// The frame and the handles, with the painter's pen.
    void DrawSelection(QPainter& painter, float zoom) const;
    void DrawHover(QPainter& painter) const;
    void DrawSizeLabel(QPainter& painter) const;

    // The caption.

    virtual CaptionFormat Format() const { return {}; }
    /// Opens the caption editor of the document's view.
    virtual void EditInPlace(MainDoc& doc);
    int FontSize() const { return m_fontSize; }
    void SetFontSize(int size);

    // The page file.

    /// Writes the element from its start tag to its end tag.
    virtual void Save(SaveContext& context) const;
    /// Reads the attributes of the element's own tag, and empties the caption.
    virtual void Load(const QXmlStreamAttributes& attributes);
    void LoadProperties(const QXmlStreamAttributes& attributes, LoadContext& context);
    void LoadText(const QXmlStreamAttributes& attributes);
    /// Called once the element has been read completely.
    virtual void AfterLoad() {}

    QString caption;
    /// Its size follows SetFontSize().
    QFont font;
    int align = Qt::AlignLeft;
    int alignV = Qt::AlignTop;
    bool locked = false;
    bool autoResize = true;

protected:
    Object(const Object&) = default;

    /// Draws the kind into r, its normalised rectangle. The painter has the element's font; it is clipped
    /// before and restored after.
    virtual void Draw(QPainter& /*painter*/, const QRectF& /*r*/) const {}
    /// Names the attributes of the "properties" element in file order, for writing and reading alike.
    virtual void Properties(Attributes& /*attributes*/) {}

    /// Keeps the top-left corner.
    void Resize(qreal width, qreal height) { m_rect.setSize({width, height}); }
    void SaveCommon(SaveContext& context) const;

private:
    bool HasHandle(int handle) const;
    void SaveText(SaveContext& context) const;

    KindId m_kind;
    int m_fontSize = kDefaultFontSize;
    QRectF m_rect;
};

/// An element that the user can resize only in these directions.
template <int axes>
class ObjectRestricted : public Object
{
public:
    using Object::Object;

    Qt::Orientations ResizeAxes() const final { return Qt::Orientations::fromInt(axes); }
};

using ObjectFixed = ObjectRestricted<0>;
using ObjectFixedH = ObjectRestricted<Qt::Horizontal>;
using ObjectFixedV = ObjectRestricted<Qt::Vertical>;

/// The union of the elements' bounding rectangles.
QRectF BoundsOf(const ObjectList& objects);
/// The union of the areas that the elements may paint into.
QRectF RepaintRectOf(const ObjectList& objects);
ObjectList CloneAll(const ObjectList& objects);

} // namespace kanvix
