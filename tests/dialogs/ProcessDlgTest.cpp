#include "dialogs/ProcessDlg.h"

#include "widgets/Spinner.h"

#include <QMovie>
#include <QTest>

#include <gtest/gtest.h>

namespace kanvix {

TEST(ProcessDlg, AnimatesOnlyWhileShown)
{
    ProcessDlg dialog(nullptr);
    const QLabel* spinner = nullptr;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        spinner = label->movie() ? label : spinner;
    ASSERT_TRUE(spinner);
    EXPECT_EQ(spinner->size(), QSize(32, 32));

    dialog.show();
    EXPECT_FALSE(dialog.isModal());
    EXPECT_TRUE(QTest::qWaitFor([&] { return spinner->movie()->currentFrameNumber() > 1; }));
    dialog.hide();
    EXPECT_EQ(spinner->movie()->state(), QMovie::NotRunning);
}

} // namespace kanvix
