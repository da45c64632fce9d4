#pragma once

#include "base/Status.h"
#include "panels/dock/CardView.h"
#include "panels/dock/TemplateModel.h"

#include <functional>

namespace kanvix {

/// The template browser, with the commands on the user's own templates.
class TemplateView : public CardView
{
    Q_OBJECT

public:
    explicit TemplateView(QWidget* parent);

    TemplateModel& Model() const { return *m_model; }
    /// Whether a card is chosen, for slot_Remove() and slot_Rename() to act on.
    bool HasChosen() const { return SelectedName().has_value(); }

    void slot_Remove();
    void slot_Rename();
    /// Says so where there is nothing to export.
    void slot_Export();
    void slot_Import();

signals:
    /// The pages of this package, which exists, are to be added to the document.
    void signal_Insert(const QString& packagePath);
    /// HasChosen() may have changed.
    void signal_ChoiceChanged();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    void SecondaryPress(const QModelIndex& card) override;
    std::optional<QString> SelectedName() const;
    void slot_Insert();
    /// Runs the work on another thread behind the busy dialog. Clicks and keys wait until it has ended.
    Status RunBusy(const std::function<Status()>& work);

    TemplateModel* const m_model;
};

} // namespace kanvix
