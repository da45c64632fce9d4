#include "export/presentation/PageAction.h"

#include "base/picture/Picture.h"
#include "widgets/ToolButton.h"

#include <QAction>

namespace kanvix {

PageAction::PageAction(const Actions& actions, QWidget* parent) : BarPopup(240, parent)
{
    const auto add = [this](const QString& picture, QAction* action) {
        ToolButton* button = AddButton(PictureIcon(picture), 24);
        connect(button, &QToolButton::clicked, action, &QAction::trigger);
        return button;
    };
    ToolButton* markup = add(":/Res/Markup", actions.markup);
    markup->setCheckable(true);
    markup->setChecked(actions.markup->isChecked());
    add(":/Res/ZoomIn", actions.zoomIn);
    add(":/Res/ZoomOut", actions.zoomOut);
    add(":/Res/Actual", actions.actual);
    add(":/Res/Fit", actions.fit);
}

} // namespace kanvix
