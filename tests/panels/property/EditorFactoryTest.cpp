#include "panels/property/Property.h"

#include <QComboBox>
#include <QItemEditorFactory>

#include <gtest/gtest.h>

namespace kanvix::test {

TEST(Property, LeavesTheCellEditorsOfOtherViewsAlone)
{
    const QItemEditorFactory* before = QItemEditorFactory::defaultFactory();
    MainDoc doc;
    QWidget window;
    const Property panel(doc, &window);
    EXPECT_EQ(QItemEditorFactory::defaultFactory(), before);
    const std::unique_ptr<QWidget> editor(
        QItemEditorFactory::defaultFactory()->createEditor(QMetaType::QString, nullptr));
    EXPECT_EQ(qobject_cast<QComboBox*>(editor.get()), nullptr);
}

} // namespace kanvix::test
