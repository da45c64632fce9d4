#pragma once

#include <QWidget>

namespace kanvix {

/// The strip of edit actions under the property panel's title.
class ActionWidget : public QWidget
{
public:
    struct Actions
    {
        QAction *remove, *duplicate, *group, *ungroup, *lock, *unlockAll, *front, *back, *forward, *backward;
    };

    explicit ActionWidget(QWidget* parent);

    /// Makes the buttons. Each triggers its action, and shows its text as a tool tip in any language.
    void SetActions(const Actions& actions);
};

} // namespace kanvix
