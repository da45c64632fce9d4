#include "app/bars/ToolBarTemplate.h"

#include "app/Actions.h"
#include "app/bars/CaptionedGroup.h"
#include "app/bars/QuickField.h"
#include "base/Lang.h"
#include "panels/dock/TemplateView.h"

#include <QActionGroup>

namespace kanvix {

ToolBarTemplate::ToolBarTemplate(const Actions& actions, TemplateView& panel, QWidget* parent)
    : ToolBar(parent), m_actions(actions), m_navigation(new Navigation(actions, this)),
      m_searchBox(new QuickSearch(this))
{
    AddSeparator(true);
    AddToolButtons({{actions.act_TemplateSamples, actions.act_TemplateMyDocuments}});
    AddSeparator(true);
    AddToolButtons({
        {actions.act_ExportAllTemplates, actions.act_ImportTemplates},
        {actions.act_DeleteTemplate, actions.act_RenameTemplate},
    });
    AddSeparator(true);
    addWidget(m_navigation);
    addWidget(new Space(this));
    addWidget(m_searchBox);
    ConnectTemplatePanel(panel);
    slot_UpdateLang();
}

void ToolBarTemplate::ConnectTemplatePanel(TemplateView& panel)
{
    TemplateModel* model = &panel.Model();
    const QLineEdit* search = m_searchBox->LineEdit();

    auto* sources = new QActionGroup(this);
    for (const auto& [action, source] :
         {std::pair(m_actions.act_TemplateSamples, TemplateSource::Samples),
          std::pair(m_actions.act_TemplateMyDocuments, TemplateSource::Documents)}) {
        sources->addAction(action)->setEnabled(true);
        connect(action, &QAction::triggered, model,
                [model, search, source = source] { model->slot_TemplateChange(source, search->text()); });
    }

    for (const auto& [action, slot] :
         {std::pair(m_actions.act_ExportAllTemplates, &TemplateView::slot_Export),
          std::pair(m_actions.act_ImportTemplates, &TemplateView::slot_Import),
          std::pair(m_actions.act_DeleteTemplate, &TemplateView::slot_Remove),
          std::pair(m_actions.act_RenameTemplate, &TemplateView::slot_Rename)})
        connect(action, &QAction::triggered, &panel, slot);
    // Only the user's own templates can be changed, and only a chosen one deleted or renamed.
    const auto enable = [this, &panel] {
        const bool own = m_actions.act_TemplateMyDocuments->isChecked();
        m_actions.act_ExportAllTemplates->setEnabled(own);
        m_actions.act_ImportTemplates->setEnabled(own);
        m_actions.act_DeleteTemplate->setEnabled(own && panel.HasChosen());
        m_actions.act_RenameTemplate->setEnabled(own && panel.HasChosen());
    };
    connect(m_actions.act_TemplateMyDocuments, &QAction::toggled, this, enable);
    connect(&panel, &TemplateView::signal_ChoiceChanged, this, enable);
    enable();

    connect(m_actions.act_TemplatePrevPage, &QAction::triggered, model, &TemplateModel::slot_Prev);
    connect(m_actions.act_TemplateNextPage, &QAction::triggered, model, &TemplateModel::slot_Next);
    connect(search, &QLineEdit::returnPressed, model,
            [model, search] { model->slot_Search(search->text()); });
    connect(model, &TemplateModel::signal_Paging, m_navigation, &Navigation::SetPaging);
}

void ToolBarTemplate::slot_UpdateLang()
{
    m_searchBox->SetCaption(Lang::Get(Lang::MainWindow, "Search"));
}

} // namespace kanvix
