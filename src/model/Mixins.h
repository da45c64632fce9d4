#pragma once

// The properties that kinds share. A kind inherits those it offers, and everything else reaches them by a
// dynamic_cast from Object, so that it need not know the kind.

#include "base/picture/Picture.h"

#include <QColor>
#include <QStringList>

namespace kanvix {

/// Makes a mixin polymorphic, and copyable along with its element.
struct Mixin
{
    Mixin() = default;
    Mixin(const Mixin&) = default;
    Mixin& operator=(const Mixin&) = delete;
    virtual ~Mixin() = default;
};

struct Border : Mixin
{
    bool border = true;
};

struct Color1 : Mixin
{
    QColor color1 = Qt::black;
};

struct Color2 : Mixin
{
    QColor color2 = Qt::black;
};

struct Opacity : Mixin
{
    float opacity = 1;
};

struct Selection : Mixin
{
    /// Counts from 1; 0 selects nothing.
    qint8 selectedIndex = 0;
};

struct Scroll : Mixin
{
    bool verticalScrollbar = false;
};

struct Value : Mixin
{
    /// Of a thumb, a knob or a bar: 0 at the start, 1 at the end.
    float position = 0;
};

struct Direction : Mixin
{
    /// Each kind names its own values.
    int direction = 0;
};

struct PenWidth : Mixin
{
    virtual qint8 MinWidth() const { return 1; }
    virtual qint8 MaxWidth() const { return 8; }

    qint8 penWidth = 1;
};

struct Mirror : Mixin
{
    bool mirrorLR = false;
    bool mirrorTB = false;
};

struct A_List : Mixin
{
    bool header = false;
    qint8 itemSpacing = 24;
    bool gridV = false;
    bool gridH = false;
};

struct State : Mixin
{
    enum : int { Normal, InFocus, Selected, Disabled, DisabledAndSelected };
    enum Set { BasicStates, FocusStates, ButtonStates, CheckStates };

    /// Which states the kind offers.
    virtual Set StateSet() const { return BasicStates; }
    QList<int> OfferedStates() const;
    static QString StateName(int state);

    int state = Normal;
};

/// An element whose items lead to pages.
struct LinkTo : Mixin
{
    /// The texts of the items.
    virtual QStringList Items() const = 0;
    /// The items' rectangles on the page. One that cannot be clicked is a null rectangle.
    virtual QList<QRectF> ItemAreas() const = 0;

    /// Appends the area and the entry of each item that has an entry in links, be it 0.
    virtual void CollectLinks(QList<QRectF>& areas, QList<int>& pageIds) const;
    /// The entry of the first item at the point, or 0.
    virtual int LinkAt(const QPointF& point) const;

    /// The page id for each item, 0 for none. The list may be shorter or longer than Items().
    QList<int> links;
};

/// An element that is a single item, named after its kind.
struct WholeLink : LinkTo
{
    QStringList Items() const override;
    QList<QRectF> ItemAreas() const override;
};

class A_Icon : public Mixin
{
public:
    /// The side of the icon's square for an iconSize.
    static int IconPixels(int iconSize);

    /// Must follow every change of iconFile.
    void MakeIconImage();

    bool HasIcon() const { return !iconFile.isEmpty(); }
    int IconSide() const { return IconPixels(iconSize); }
    /// Fits the icon into the square and turns it. The tint replaces its black.
    void DrawIcon(QPainter& painter, const QRectF& square, const QColor& tint = {}) const;

    const Picture& IconPicture() const { return m_icon; }

    /// Empty, a resource path, or a file in the work folder.
    QString iconFile;
    int iconSize = 1;
    /// Quarter turns, clockwise.
    int iconRotate = 0;

private:
    Picture m_icon;
};

class A_Image : public Mixin
{
public:
    /// Must follow every change of imageFile or sketch.
    void LoadPicture();
    /// Null without a file, and for one that cannot be decoded.
    const Picture& ImagePicture() const { return m_picture; }

    /// Empty, or a file in the work folder.
    QString imageFile;
    /// Shows a raster picture in grey.
    bool sketch = false;

private:
    Picture m_picture;
};

} // namespace kanvix
