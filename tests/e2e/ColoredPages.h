#pragma once

#include "elements/Factory.h"
#include "model/Mixins.h"
#include "storage/Package.h"
#include "support/Support.h"

namespace kanvix::test {

inline const QList<QColor> kPageColors = {Qt::yellow, Qt::cyan, Qt::magenta};

/// Writes a package in which each page is one rectangle of its colour, and the first links to the third.
inline QString MakeColoredPages(const QString& name)
{
    MainDoc doc;
    doc.NewPage();
    doc.NewPage();
    for (int i = 0; i < kPageColors.size(); ++i) {
        const ObjectPtr rectangle = CreateObject(KindId::Canvas);
        rectangle->SetRect({0, 0, 600, 400});
        dynamic_cast<Color1&>(*rectangle).color1 = kPageColors[i];
        dynamic_cast<LinkTo&>(*rectangle).links = {i == 0 ? doc.PageAt(3)->pageId : 0};
        doc.Pages()[i]->size = {600, 400};
        doc.Pages()[i]->objects.push_back(rectangle);
    }
    EXPECT_TRUE(WritePackage(doc, TempPath(name)));
    return TempPath(name);
}

} // namespace kanvix::test
