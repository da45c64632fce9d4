#pragma once

#include "base/Globals.h"
#include "panels/dock/CardModel.h"

namespace kanvix {

/// One screenful of the templates of g_TemplateSource that match the search. A row's title is the template's
/// name. The screen and the search outlast Stop().
class TemplateModel : public CardModel
{
    Q_OBJECT

public:
    static constexpr int kScreenSize = 30;

    explicit TemplateModel(QObject* parent);

    static QString SourceFolder();

    /// Lists the folder anew, and goes back to the last screen that has any templates.
    void ReloadTemplates();
    void Stop() { Clear(); }
    /// For a template that has been renamed: its card keeps its place.
    void SetName(const QString& name, const QString& newName);

    void slot_Prev();
    void slot_Next();
    void slot_Search(const QString& text);
    /// Does nothing for the source that is shown.
    void slot_TemplateChange(TemplateSource source, const QString& searchText);

signals:
    /// While a screen loads, both ways are closed and the text is empty.
    void signal_Paging(bool hasPrev, bool hasNext, const QString& text);

private:
    CardPicture LoadPicture(int row) const override;
    void slot_TemplateFinish();

    /// Counts from 0.
    int m_screen = 0;
    int m_matchCount = 0;
    QString m_searchText;
};

} // namespace kanvix
