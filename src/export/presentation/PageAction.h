#pragma once

#include "export/presentation/BarPopup.h"

namespace kanvix {

/// Markup and zoom during a presentation.
class PageAction : public BarPopup
{
    Q_OBJECT

public:
    /// What the buttons trigger. The markup button starts with the check mark of its action.
    struct Actions
    {
        QAction* markup;
        QAction* zoomIn;
        QAction* zoomOut;
        QAction* actual;
        QAction* fit;
    };

    PageAction(const Actions& actions, QWidget* parent);
};

} // namespace kanvix
