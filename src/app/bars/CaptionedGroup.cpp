#include "app/bars/CaptionedGroup.h"

#include "app/Actions.h"
#include "app/bars/BarPainting.h"
#include "base/Theme.h"

#include <QBoxLayout>
#include <QPainter>
#include <QToolButton>

namespace kanvix {
namespace {

class GroupButton : public QToolButton
{
public:
    GroupButton(QAction* action, QWidget* parent) : QToolButton(parent)
    {
        setFixedSize(30, 28);
        setIconSize({16, 16});
        setDefaultAction(action);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (isDown() || isChecked())
            PaintSunken(painter);
        else
            PaintRaised(painter);
        const QPoint corner((width() - iconSize().width()) / 2, (height() - iconSize().height()) / 2);
        icon().paint(&painter, {corner, iconSize()}, Qt::AlignCenter,
                     isEnabled() ? QIcon::Normal : QIcon::Disabled);
    }

private:
    void PaintRaised(QPainter& painter) const
    {
        painter.fillRect(rect(), RaisedGradient(0, height()));
        const auto drawEdges = [&](int x, int y, const QColor& color) {
            painter.fillRect(0, y, width(), 1, color);
            painter.fillRect(x, 0, 1, height(), color);
        };
        drawEdges(1, 1, g_UIColorSet.uiColor1);
        drawEdges(0, 0, g_UIColorSet.uiColor2);
        drawEdges(width() - 1, height() - 1, kFrameGray);
    }

    void PaintSunken(QPainter& painter) const
    {
        constexpr QColor kShadow(100, 100, 100, 150);
        painter.fillRect(rect(), g_UIColorSet.uiColor2);
        painter.fillRect(rect(),
                         VerticalGradient(0, height(), {{0, kShadow}, {0.7, kFrameGray}, {1, kShadow}}));
        painter.setPen(QColor(150, 150, 150, 50));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

CaptionedGroup::CaptionedGroup(const QList<QAction*>& actions, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(0);
    for (QAction* action : actions)
        row->addWidget(new GroupButton(action, this));

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(4, 1, 4, 1);
    box->addLayout(row);
    box->setAlignment(row, Qt::AlignHCenter);
    box->addStretch();
}

void CaptionedGroup::SetCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

void CaptionedGroup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintCaption(painter, *this, m_caption);
}

Navigation::Navigation(const Actions& actions, QWidget* parent)
    : CaptionedGroup({actions.act_TemplatePrevPage, actions.act_TemplateNextPage}, parent), m_actions(actions)
{
    setFixedWidth(110);
}

void Navigation::SetPaging(bool prevEnabled, bool nextEnabled, const QString& text)
{
    m_actions.act_TemplatePrevPage->setEnabled(prevEnabled);
    m_actions.act_TemplateNextPage->setEnabled(nextEnabled);
    if (!text.isEmpty())
        SetCaption(text);
}

} // namespace kanvix
