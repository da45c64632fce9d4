#include "dialogs/AboutDlg.h"

#include "base/Files.h"
#include "base/Identity.h"
#include "base/Lang.h"
#include "base/picture/Picture.h"
#include "dialogs/ThemeGradient.h"
#include "widgets/Prompts.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

namespace kanvix {
namespace {

constexpr auto kNotice = "<font size=6>%1</font> v %2"
                         "<p>&copy; %3. Made with Qt, libzip and "
                         "<a href='qrc:/Licenses/bootstrap-icons.txt'>Bootstrap&nbsp;Icons</a>.</p>";

} // namespace

AboutDlg::AboutDlg(QWidget* parent) : MainDialog(parent)
{
    setWindowTitle(Lang::Get(Lang::About, "About") + ' ' + AppTitle());

    auto* emblem = new QLabel(this);
    emblem->setPixmap(Picture(":/Res/About").Pixmap(devicePixelRatio()));

    auto* ok = new QPushButton(Lang::Get(Lang::About, "OK"), this);
    connect(ok, &QPushButton::clicked, this, &AboutDlg::close);

    auto* notice = new QTextBrowser(this);
    notice->setFrameStyle(QFrame::NoFrame);
    notice->setMaximumHeight(100);
    notice->setOpenLinks(false);
    notice->setHtml(QString(kNotice).arg(QCoreApplication::applicationName(),
                                         QCoreApplication::applicationVersion(),
                                         QCoreApplication::organizationName()));
    connect(notice, &QTextBrowser::anchorClicked, this, &AboutDlg::slot_ShowLicense);

    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(10, 10, 10, 10);
    inner->addWidget(notice);
    inner->addWidget(ok, 1, Qt::AlignRight);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(emblem);
    outer->addLayout(inner);
    setFixedSize(sizeHint());
}

void AboutDlg::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), ThemeGradient());
}

void AboutDlg::slot_ShowLicense(const QUrl& link)
{
    const Result<QByteArray> license = ReadFile(':' + link.path());
    if (Succeeded(this, license))
        ShowMessage(this, QMessageBox::NoIcon, QString::fromUtf8(*license));
}

} // namespace kanvix
