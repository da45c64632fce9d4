#include "app/commands/PageCommands.h"

#include "dialogs/RestoreDlg.h"
#include "widgets/Prompts.h"

#include <QApplication>

namespace kanvix {

PageCommands::PageCommands(const Workspace& workspace) : CommandFamily(workspace)
{
    connect(&m_view, &MainView::signal_PrevPage, m_actions.act_PrevPage, &QAction::trigger);
    connect(&m_view, &MainView::signal_NextPage, m_actions.act_NextPage, &QAction::trigger);
    connect(&m_doc, &MainDoc::signal_PagesChanged, this, [this] {
        m_doc.UpdateProperty();
        FollowShownPage();
    });
    m_shownPageId = m_doc.CurrentPage().pageId;
}

void PageCommands::FollowShownPage()
{
    const int shown = m_doc.CurrentPage().pageId;
    // A page that was closed has stopped its pictures already. Its renderings stay for a return.
    if (const MainPage* left = m_doc.PageById(std::exchange(m_shownPageId, shown));
        left && shown != left->pageId)
        MainDoc::StopPictures(*left, true);
}

void PageCommands::slot_New()
{
    m_doc.NewPage();
}

void PageCommands::slot_Clone()
{
    m_doc.ClonePage(m_doc.CurrentNumber(), m_doc.CurrentPage());
}

void PageCommands::slot_Close()
{
    if (!AskClosePage(&m_window))
        return;
    const bool wasOnlyPage = m_doc.CloseCurrentPage() == 0;
    if (wasOnlyPage)
        m_doc.SetFilePath({});
}

void PageCommands::slot_RestoreClosedPage()
{
    RestoreDlg(m_doc, &m_window).exec();
}

void PageCommands::slot_RenameCurrentPage()
{
    if (const std::optional<QString> title = AskNewTitle(&m_window, m_doc.CurrentPage().title))
        m_doc.RenamePage(m_doc.CurrentNumber(), *title);
}

void PageCommands::slot_PrevPage()
{
    TurnBy(-1);
}

void PageCommands::slot_NextPage()
{
    TurnBy(1);
}

void PageCommands::TurnBy(int pages)
{
    if (!m_doc.SetCurrentPage(m_doc.CurrentNumber() - 1 + pages))
        QApplication::beep();
}

} // namespace kanvix
