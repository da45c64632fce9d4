#pragma once

#include "base/Lang.h"
#include "panels/property/KindRows.h"

#include <QSet>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;
class QGridLayout;
class QSlider;
class QToolButton;

namespace kanvix {

class Object;
class Property;

/// A fraction as its slider shows it: in whole per cent, rounded down.
int Percent(float fraction);

/// What a control shows for the property that the command sets; nothing when the element lacks it.
template <class Command>
std::optional<int> ValueOf(const Object& object)
{
    const auto value = Command::Get(object);
    if (!value)
        return std::nullopt;
    if constexpr (std::is_floating_point_v<typename Command::Value>)
        return Percent(*value);
    else
        return *value;
}

/// The controls of one row of the property panel, and the kit from which they are made.
///
/// A control is given a Reader, which gets its value from an element, and the panel's signal that reports
/// the user's edits. Filling it emits nothing. Icons are named within ":/Property/".
class PropertySection : public QWidget
{
public:
    /// From left to right; they are joined with +.
    using Controls = QList<QWidget*>;
    using Reader = std::function<std::optional<int>(const Object&)>;
    /// A signal or slot of the panel, or a function that calls one.
    template <class... Arguments>
    using Sender = std::function<void(Property&, Arguments...)>;

    /// Room that grows with the panel at either end of a line, and a small fixed room within it.
    static inline const Controls kGap{nullptr};

    explicit PropertySection(Property& panel);

    Property& Panel() const { return m_panel; }

    /// Shows the element's values, and those optional controls that the set names.
    void Fill(const Object& object, RowSet rows) const;
    void slot_UpdateLang() const;

    // Arranging.

    void AddLine(const Controls& controls);
    /// The heads of a section's lines form a column.
    void AddLine(const Controls& head, const Controls& controls);
    /// Makes controls an optional part of the row.
    Controls OnlyWith(RowSet part, const Controls& controls);

    // Controls.

    Controls Caption(LangText text);
    Controls Button(const QString& icon, const Sender<>& send, std::optional<LangText> toolTip = {});
    Controls TextButton(LangText text, const Sender<>& send);
    Controls Toggle(const QString& icon, const Reader& read, const Sender<bool>& send);
    Controls CheckBox(LangText text, const Reader& read, const Sender<bool>& send);
    /// Buttons of which one is down, for the values from 0, with icons that are numbered from firstIcon.
    Controls Choice(const QString& icon, int count, const Reader& read, const Sender<int>& send,
                    int firstIcon = 0);
    Controls TextChoice(const QStringList& texts, const Reader& read, const Sender<int>& send);
    /// Sends (value, false) while its handle is dragged and (value, true) on release, if it moved; any other
    /// change by the user, as by the keys, sends (value, true) at once. Filling it sends nothing.
    Controls Slide(int minimum, int maximum, const Reader& read, const Sender<int, bool>& send);
    /// The same with a slider of the caller's.
    Controls Slide(QSlider* slider, const Reader& read, const Sender<int, bool>& send);
    /// A narrow slider for a few steps from 0, whose numbers would tell the user nothing.
    Controls Steps(int maximum, int width, const Reader& read, const Sender<int, bool>& send);

    /// For a control that the kit lacks. Fillers run in the order in which they were added.
    void OnFill(std::function<void(const Object&)> fill) { m_fillers.append(std::move(fill)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnValue(const Reader& read, const std::function<void(int)>& show);
    void OnLanguage(LangText text, const std::function<void(const QString&)>& show);
    QToolButton* NewButton();
    QAbstractButton* IconButton(const QString& icon);
    Controls BindClick(QAbstractButton* button, const Sender<>& send);
    Controls BindCheck(QAbstractButton* button, const Reader& read, const Sender<bool>& send);
    Controls BindChoice(const QList<QAbstractButton*>& buttons, const Reader& read, const Sender<int>& send);

    Property& m_panel;
    QGridLayout* m_grid;
    int m_lineCount = 0;
    QList<std::function<void(const Object&)>> m_fillers;
    QList<std::function<void()>> m_translators;
    QList<std::pair<QWidget*, RowSet>> m_optional;
    /// Sliders whose drag a change of the selection has ended, until the mouse lets go.
    QSet<const QSlider*> m_cutOff;
    /// Sliders whose handle has moved since it was taken.
    QSet<const QSlider*> m_moved;
};

} // namespace kanvix
