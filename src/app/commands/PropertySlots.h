#pragma once

#include "app/commands/CommandFamily.h"
#include "canvas/commands/LivePreview.h"

namespace kanvix {

class CustomizeLibrary;
class Property;

/// Turns the signals of the property panel into commands, and decides when and where the panel is shown.
class PropertySlots : public CommandFamily
{
    Q_OBJECT

public:
    PropertySlots(const Workspace& workspace, CustomizeLibrary& library);

    /// Whether the panel floats and is pinned is kept from run to run.
    void RestoreLayout();
    void SaveLayout() const;

    void slot_FixedProperty() { SetFloating(false); }
    void slot_FloatProperty() { SetFloating(true); }

signals:
    /// The panel is to be put into the side dock, or taken out of it.
    void signal_PropertyDocked(bool docked);

private:
    void ConnectPanel();
    template <class Command, class... Arguments>
    void Route(void (Property::*signal)(Arguments...));
    template <class Command>
    void RouteSlider(void (Property::*signal)(int, bool));

    void slot_Icon(const QString& file, int size);
    void slot_Image(const QString& file);
    void slot_State(const QString& name);
    void slot_TextAlign(int index);
    void slot_TextAlignV(int index);
    void slot_TextSize(const QString& points);
    void slot_NewDefineName(const QString& name);
    void slot_Customize();
    /// The name by which elements refer to a chosen picture. Nothing, after telling the user, on a failure.
    std::optional<QString> Import(const QString& file);

    void SetFloating(bool floating);
    void UpdateProperty(bool hide);
    void FollowSelection();

    CustomizeLibrary& m_library;
    LivePreview m_preview{m_doc};
};

} // namespace kanvix
