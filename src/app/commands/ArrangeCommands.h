#pragma once

#include "app/commands/CommandFamily.h"

namespace kanvix {

/// Grouping, locking and stacking. A command that would change nothing stays out of the history.
class ArrangeCommands : public CommandFamily
{
public:
    using CommandFamily::CommandFamily;

    void slot_Group();
    void slot_Ungroup();
    void slot_Lock();
    void slot_UnlockAll();
    void slot_Front();
    void slot_Back();
    void slot_Forward();
    void slot_Backward();
};

} // namespace kanvix
