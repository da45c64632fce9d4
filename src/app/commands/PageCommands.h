#pragma once

#include "app/commands/CommandFamily.h"

namespace kanvix {

/// Adds, closes, renames and turns pages. Whatever shows pages follows MainDoc::signal_PagesChanged().
class PageCommands : public CommandFamily
{
public:
    explicit PageCommands(const Workspace& workspace);

    void slot_New();
    void slot_Clone();
    void slot_Close();
    void slot_RestoreClosedPage();
    void slot_RenameCurrentPage();
    void slot_PrevPage();
    void slot_NextPage();

private:
    void TurnBy(int pages);
    /// Stops the decodes of the page left, so that the shown page's pictures come first.
    void FollowShownPage();

    int m_shownPageId = 0;
};

} // namespace kanvix
