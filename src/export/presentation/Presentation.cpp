#include "export/presentation/Presentation.h"

#include "base/Lang.h"
#include "base/picture/Picture.h"
#include "export/presentation/PenStyle.h"
#include "widgets/SeparatorV.h"
#include "widgets/ToolButton.h"

#include <QAction>
#include <QBoxLayout>
#include <QShortcut>

namespace kanvix {

Presentation::Presentation(const Actions& actions, const QColor& penColor, int penWidth, QWidget* parent)
    : QWidget(parent), m_pageActions(actions.page), m_penColor(penColor), m_penWidth(penWidth)
{
    setFixedSize(140, 40);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(0);

    m_penButton = AddButton(":/Res/Pen", Lang::Get(Lang::Presentation, "Pen"));
    m_penButton->setCheckable(true);
    connect(m_penButton, &QToolButton::clicked, this, &Presentation::slot_Pen);
    m_moreButton = AddButton(":/Res/More", Lang::Get(Lang::Presentation, "More..."), 16);
    connect(m_moreButton, &QToolButton::clicked, this, &Presentation::slot_More);
    row->addWidget(new SeparatorV(this, false));
    m_prevButton =
        AddPageButton(":/Res/Prev", Lang::Get(Lang::Presentation, "Prev Page"), Qt::Key_PageUp, actions.prev);
    m_nextButton = AddPageButton(":/Res/Next", Lang::Get(Lang::Presentation, "Next Page"), Qt::Key_PageDown,
                                 actions.next);
}

Presentation::~Presentation()
{
    delete m_popup;
}

void Presentation::UpdatePageNavigation(int pageNumber, int pageCount)
{
    m_prevButton->setEnabled(pageNumber > 1);
    m_nextButton->setEnabled(pageNumber < pageCount);
}

void Presentation::HidePopups()
{
    if (m_popup)
        m_popup->hide();
}

void Presentation::paintEvent(QPaintEvent*)
{
    QPainterPath plate;
    plate.addRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
    PaintBarGround(this, plate, Qt::Vertical);
}

ToolButton* Presentation::AddButton(const QString& picture, const QString& toolTip, int width)
{
    ToolButton* button = MakeBarButton(this, PictureIcon(picture), Picture(picture).Size(), width);
    button->setToolTip(toolTip);
    layout()->addWidget(button);
    return button;
}

ToolButton* Presentation::AddPageButton(const QString& picture, const QString& toolTip, Qt::Key key,
                                        QAction* action)
{
    ToolButton* button = AddButton(picture, toolTip);
    connect(button, &QToolButton::clicked, action, &QAction::trigger);
    connect(action, &QAction::triggered, this, &Presentation::HidePopups);
    // A button's own shortcut clicks after a delay, in which further presses are lost.
    new QShortcut(key, button, button, &QToolButton::click);
    return button;
}

BarPopup* Presentation::MakePenStyle()
{
    auto* style = new PenStyle(m_penColor, m_penWidth, parentWidget());
    connect(style, &PenStyle::signal_Color, this,
            [this](const QColor& color) { emit signal_PenColorChanged(m_penColor = color); });
    connect(style, &PenStyle::signal_Width, this,
            [this](int width) { emit signal_PenWidthChanged(m_penWidth = width); });
    return style;
}

void Presentation::slot_Pen(bool on)
{
    HidePopups();
    emit signal_Pen(on);
}

void Presentation::slot_More()
{
    constexpr int kGap = 6;
    delete m_popup;
    m_popup = m_penButton->isChecked() ? MakePenStyle() : new PageAction(m_pageActions, parentWidget());
    const QPoint more = m_moreButton->mapTo(parentWidget(), QPoint());
    m_popup->move(more + QPoint((m_moreButton->width() - m_popup->width()) / 2, -kGap - m_popup->height()));
    m_popup->show();
    m_popup->setFocus();
}

} // namespace kanvix
