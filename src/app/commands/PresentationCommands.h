#pragma once

#include "app/commands/CommandFamily.h"

#include <QTimer>

namespace kanvix {

class LayoutCommands;
class Presentation;

/// The full-screen presentation. However it ends, by a key, the menu or the window manager, the same things
/// are restored.
class PresentationCommands : public CommandFamily
{
public:
    PresentationCommands(const Workspace& workspace, LayoutCommands& layout);

    bool IsPresenting() const { return m_presentation != nullptr; }
    void slot_Fullscreen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Enter();
    void Restore();
    void SetUp(bool presenting);
    void CreateBar();
    void PlaceBar();
    void UpdatePageNavigation();
    void slot_StateSettled();

    LayoutCommands& m_layout;
    /// Set exactly while presenting.
    Presentation* m_presentation = nullptr;
    Qt::WindowStates m_formerState;
    /// On its way to full screen the window passes through other states.
    QTimer m_settleTimer;
};

} // namespace kanvix
