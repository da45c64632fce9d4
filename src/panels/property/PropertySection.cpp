#include "panels/property/PropertySection.h"

#include "base/picture/Picture.h"
#include "panels/property/Label_Right.h"
#include "panels/property/Property.h"
#include "widgets/Slider.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QToolButton>

namespace kanvix {
namespace {

using Controls = PropertySection::Controls;

QHBoxLayout* BoxOf(const Controls& controls)
{
    constexpr int kGapWidth = 6;
    auto* box = new QHBoxLayout;
    box->setSpacing(1);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        if (QWidget* control = controls[i])
            box->addWidget(control, control->sizePolicy().horizontalPolicy() == QSizePolicy::Expanding);
        else if (i == 0 || i == controls.size() - 1)
            box->addStretch(1);
        else
            box->addSpacing(kGapWidth); // The docked panel is wide, and must not tear a row apart.
    }
    box->addStretch(0);
    return box;
}

} // namespace

int Percent(float fraction)
{
    // Half of all percentages are stored as a float just below them.
    constexpr double kSlack = 0.001;
    return int(std::clamp(double(fraction), 0.0, 1.0) * 100 + kSlack);
}

PropertySection::PropertySection(Property& panel)
    : QWidget(&panel), m_panel(panel), m_grid(new QGridLayout(this))
{
    m_grid->setContentsMargins({});
    m_grid->setVerticalSpacing(1);
    m_grid->setHorizontalSpacing(3);
    m_grid->setColumnStretch(1, 1);
}

void PropertySection::Fill(const Object& object, RowSet rows) const
{
    for (const auto& fill : m_fillers)
        fill(object);
    for (const auto& [control, part] : m_optional)
        control->setVisible(rows & part);
    m_grid->activate(); // The panel is about to be sized, and cannot wait for the event loop.
}

void PropertySection::slot_UpdateLang() const
{
    for (const auto& translate : m_translators)
        translate();
}

void PropertySection::AddLine(const Controls& controls)
{
    m_grid->addLayout(BoxOf(controls), m_lineCount++, 0, 1, 2);
}

void PropertySection::AddLine(const Controls& head, const Controls& controls)
{
    m_grid->addWidget(head.first(), m_lineCount, 0);
    m_grid->addLayout(BoxOf(controls), m_lineCount++, 1);
}

Controls PropertySection::OnlyWith(RowSet part, const Controls& controls)
{
    for (QWidget* control : controls)
        m_optional.append({control, part});
    return controls;
}

Controls PropertySection::Caption(LangText text)
{
    auto* label = new Label_Right({}, this);
    OnLanguage(text, std::bind_front(&QLabel::setText, label));
    return {label};
}

Controls PropertySection::Button(const QString& icon, const Sender<>& send, std::optional<LangText> toolTip)
{
    QAbstractButton* button = IconButton(icon);
    if (toolTip)
        OnLanguage(*toolTip, std::bind_front(&QWidget::setToolTip, button));
    return BindClick(button, send);
}

Controls PropertySection::TextButton(LangText text, const Sender<>& send)
{
    QToolButton* button = NewButton();
    OnLanguage(text, std::bind_front(&QToolButton::setText, button));
    return BindClick(button, send);
}

Controls PropertySection::Toggle(const QString& icon, const Reader& read, const Sender<bool>& send)
{
    return BindCheck(IconButton(icon), read, send);
}

Controls PropertySection::CheckBox(LangText text, const Reader& read, const Sender<bool>& send)
{
    auto* box = new QCheckBox(this);
    OnLanguage(text, std::bind_front(&QCheckBox::setText, box));
    return BindCheck(box, read, send);
}

Controls PropertySection::Choice(const QString& icon, int count, const Reader& read, const Sender<int>& send,
                                 int firstIcon)
{
    QList<QAbstractButton*> buttons;
    for (int value = 0; value < count; ++value)
        buttons += IconButton(icon + QString::number(firstIcon + value));
    return BindChoice(buttons, read, send);
}

Controls PropertySection::TextChoice(const QStringList& texts, const Reader& read, const Sender<int>& send)
{
    QList<QAbstractButton*> buttons;
    for (const QString& text : texts) {
        buttons += NewButton();
        buttons.last()->setText(text);
    }
    return BindChoice(buttons, read, send);
}

Controls PropertySection::Slide(int minimum, int maximum, const Reader& read, const Sender<int, bool>& send)
{
    auto* slider = new Slider(this);
    slider->setRange(minimum, maximum);
    return Slide(slider, read, send);
}

Controls PropertySection::Slide(QSlider* slider, const Reader& read, const Sender<int, bool>& send)
{
    slider->setTickPosition(QSlider::TicksAbove);
    OnValue(read, [slider](int value) {
        if (!slider->isSliderDown())
            slider->setValue(value);
    });
    connect(slider, &QSlider::sliderMoved, this, [this, send, slider](int value) {
        m_moved.insert(slider);
        send(m_panel, value, false);
    });
    // A handle let go where it was taken edits nothing, though the elements may differ from the one shown.
    connect(slider, &QSlider::sliderReleased, this, [this, send, slider] {
        if (m_moved.remove(slider))
            send(m_panel, slider->value(), true);
    });
    // A step by the keys, the wheel or a click in the groove is an edit of its own, as a drag is. Only the
    // user's actions trigger one, so filling the slider sends nothing. The handle also moves in a drag: in
    // one that a jump to the pointer begins, whose release sends, and in the rest of one that was cut off.
    connect(slider, &QSlider::actionTriggered, this, [this, send, slider](int action) {
        const bool drags =
            slider->isSliderDown()
            || (action == QSlider::SliderMove
                && (m_cutOff.contains(slider) || QGuiApplication::mouseButtons() != Qt::NoButton));
        if (slider->sliderPosition() == slider->value())
            return;
        if (!drags)
            send(m_panel, slider->sliderPosition(), true);
        else if (!m_cutOff.contains(slider))
            m_moved.insert(slider); // By the jump that begins a drag.
    });
    // A shortcut can change the selection under a drag, whose rest must not edit other elements.
    connect(&m_panel.Doc(), &MainDoc::signal_AboutToChange, slider, [this, slider] {
        if (!slider->isSliderDown())
            return;
        m_cutOff.insert(slider);
        m_moved.remove(slider);
        const QSignalBlocker silence(slider);
        slider->setSliderDown(false);
    });
    connect(slider, &QSlider::sliderPressed, this, [this, slider] { m_cutOff.remove(slider); });
    slider->installEventFilter(this);
    return {slider};
}

bool PropertySection::eventFilter(QObject* watched, QEvent* event)
{
    auto* slider = qobject_cast<QSlider*>(watched);
    if (event->type() == QEvent::MouseButtonPress)
        m_moved.remove(slider);
    if (event->type() == QEvent::MouseButtonRelease)
        m_cutOff.remove(slider);
    return QWidget::eventFilter(watched, event);
}

Controls PropertySection::Steps(int maximum, int width, const Reader& read, const Sender<int, bool>& send)
{
    auto* slider = new QSlider(Qt::Horizontal, this);
    slider->setRange(0, maximum);
    slider->setFixedWidth(width);
    slider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return Slide(slider, read, send);
}

void PropertySection::OnValue(const Reader& read, const std::function<void(int)>& show)
{
    OnFill([read, show](const Object& object) {
        if (const std::optional<int> value = read(object))
            show(*value);
    });
}

void PropertySection::OnLanguage(LangText text, const std::function<void(const QString&)>& show)
{
    m_translators.append([text, show] { show(text.Translated()); });
}

QToolButton* PropertySection::NewButton()
{
    auto* button = new QToolButton(this);
    // A click gives it the keys, as it gives them to the other controls.
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QAbstractButton* PropertySection::IconButton(const QString& icon)
{
    QToolButton* button = NewButton();
    button->setObjectName(icon);
    button->setIcon(PictureIcon(":/Property/" + icon));
    button->setIconSize({16, 16});
    return button;
}

Controls PropertySection::BindClick(QAbstractButton* button, const Sender<>& send)
{
    connect(button, &QAbstractButton::clicked, this, [this, send] { send(m_panel); });
    return {button};
}

Controls PropertySection::BindCheck(QAbstractButton* button, const Reader& read, const Sender<bool>& send)
{
    button->setCheckable(true);
    OnValue(read, [button](int value) { button->setChecked(value != 0); });
    connect(button, &QAbstractButton::clicked, this, [this, send](bool checked) { send(m_panel, checked); });
    return {button};
}

Controls PropertySection::BindChoice(const QList<QAbstractButton*>& buttons, const Reader& read,
                                     const Sender<int>& send)
{
    auto* group = new QButtonGroup(this);
    for (int value = 0; value < buttons.size(); ++value) {
        buttons[value]->setCheckable(true);
        group->addButton(buttons[value], value);
    }
    OnValue(read, [group](int value) {
        if (QAbstractButton* button = group->button(value))
            button->setChecked(true);
    });
    connect(group, &QButtonGroup::idClicked, this, [this, send](int value) { send(m_panel, value); });
    return {buttons.begin(), buttons.end()};
}

} // namespace kanvix
