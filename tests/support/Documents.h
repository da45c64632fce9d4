#pragma once

#include "base/picture/Picture.h"
#include "model/DocView.h"
#include "model/MainDoc.h"
#include "model/PageFile.h"
#include "model/PagePainter.h"
#include "support/Support.h"

#include <QPainter>

namespace kanvix::test {

/// The page file that would hold these elements.
inline QString XmlOf(const ObjectList& objects, const MainDoc& doc = MainDoc())
{
    QSet<QString> attachments;
    return QString::fromUtf8(PageXml({0, 0}, {}, objects, doc, attachments));
}

/// The elements of the current page as XML: equal texts mean equal pages.
inline QString XmlOf(const MainDoc& doc)
{
    return XmlOf(doc.CurrentPage().objects, doc);
}

inline GroupPtr GroupOf(const ObjectList& members)
{
    auto group = std::make_shared<ObjectGroup>();
    for (const ObjectPtr& member : members)
        group->AddObject(member);
    return group;
}

/// The top-left part of a white page with the elements on it, their pictures decoded as an export has them.
inline QImage Rendered(const ObjectList& objects, const QSize& size = {640, 640})
{
    const WaitForPictures decoded;
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    RenderObjects(painter, objects);
    return image;
}

/// The smallest rectangle that holds all dark pixels.
inline QRect InkOf(const QImage& image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

inline QList<DrawnText> TextsOf(const ObjectPtr& object)
{
    return RecordText([&](QPainter& painter) { RenderObjects(painter, {object}); });
}

/// Stands in for the canvas and notes what it is asked to do.
struct FakeView final : DocView
{
    float Zoom() const override { return zoom; }
    void Repaint(const QRect& pixels) override { repainted += pixels; }
    void RepaintAll() override {}
    void BeginEdit(const ObjectPtr& object, bool) override { editing = object; }
    void EndEdit(bool) override { editing.reset(); }
    void UpdateCanvasSize(bool) override {}

    float zoom = 1;
    QRegion repainted;
    ObjectPtr editing;
};

} // namespace kanvix::test
