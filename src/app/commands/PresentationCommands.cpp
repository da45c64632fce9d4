#include "app/commands/PresentationCommands.h"

#include "app/commands/LayoutCommands.h"
#include "export/presentation/Presentation.h"

namespace kanvix {
namespace {

constexpr int kSettleMs = 500;

} // namespace

PresentationCommands::PresentationCommands(const Workspace& workspace, LayoutCommands& layout)
    : CommandFamily(workspace), m_layout(layout)
{
    // The shortcuts of a hidden menu bar are dead.
    m_window.addAction(m_actions.act_Fullscreen);
    m_actions.act_Markup->setVisible(false);

    m_settleTimer.setSingleShot(true);
    m_settleTimer.setInterval(kSettleMs);
    m_settleTimer.callOnTimeout(this, &PresentationCommands::slot_StateSettled);
    m_window.installEventFilter(this);
    connect(&m_doc, &MainDoc::signal_PagesChanged, this, &PresentationCommands::UpdatePageNavigation);
}

void PresentationCommands::slot_Fullscreen()
{
    if (IsPresenting()) {
        m_window.setWindowState(m_formerState);
        Restore();
    } else {
        Enter();
    }
}

void PresentationCommands::Enter()
{
    EndEdits();
    m_doc.LeaveGroupEdit();
    m_doc.UpdateProperty(true);
    m_formerState = m_window.windowState() & ~Qt::WindowFullScreen;
    m_window.setWindowState(m_formerState | Qt::WindowFullScreen);
    SetUp(true);
    CreateBar();
}

void PresentationCommands::Restore()
{
    m_presentation->HidePopups();
    m_presentation->hide();
    std::exchange(m_presentation, nullptr)->deleteLater();
    g_MarkupVisible = true;
    SetUp(false);
    m_view.setFocus();
}

void PresentationCommands::SetUp(bool presenting)
{
    const Qt::ScrollBarPolicy policy = presenting ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    m_scrollArea.setHorizontalScrollBarPolicy(policy);
    m_scrollArea.setVerticalScrollBarPolicy(policy);
    m_view.SetTool(presenting ? ToolId::Presentation : ToolId::Select);
    m_layout.SetBarsVisible(!presenting);
    m_actions.act_Markup->setVisible(presenting);
    m_actions.act_Markup->setChecked(g_MarkupVisible);
    m_actions.act_Fullscreen->setChecked(presenting);
}

void PresentationCommands::CreateBar()
{
    const Presentation::Actions actions{m_actions.act_PrevPage,
                                        m_actions.act_NextPage,
                                        {m_actions.act_Markup, m_actions.act_ZoomIn, m_actions.act_ZoomOut,
                                         m_actions.act_Actual, m_actions.act_Fit}};
    PenTool& pen = m_view.Pen();
    m_presentation = new Presentation(actions, pen.color, pen.width, &m_window);
    connect(m_presentation, &Presentation::signal_Pen, this,
            [this](bool on) { m_view.SetTool(on ? ToolId::Pen : ToolId::Presentation); });
    connect(m_presentation, &Presentation::signal_PenColorChanged, this,
            [&pen](const QColor& color) { pen.color = color; });
    connect(m_presentation, &Presentation::signal_PenWidthChanged, this,
            [&pen](int width) { pen.width = width; });
    UpdatePageNavigation();
    PlaceBar();
    m_presentation->show();
}

void PresentationCommands::PlaceBar()
{
    const QSize corner = m_window.size() - m_presentation->size();
    m_presentation->move(corner.width(), corner.height());
}

void PresentationCommands::UpdatePageNavigation()
{
    if (IsPresenting())
        m_presentation->UpdatePageNavigation(m_doc.CurrentNumber(), m_doc.PageCount());
}

bool PresentationCommands::eventFilter(QObject*, QEvent* event)
{
    if (IsPresenting() && event->type() == QEvent::Resize)
        PlaceBar();
    if (IsPresenting() && event->type() == QEvent::WindowStateChange)
        m_settleTimer.start();
    return false;
}

void PresentationCommands::slot_StateSettled()
{
    if (IsPresenting() && !m_window.isFullScreen())
        Restore();
}

} // namespace kanvix
