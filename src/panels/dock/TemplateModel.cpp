#include "panels/dock/TemplateModel.h"

#include "base/picture/Picture.h"
#include "storage/Templates.h"

#include <QGuiApplication>

namespace kanvix {

TemplateModel::TemplateModel(QObject* parent) : CardModel(parent)
{
    connect(this, &CardModel::signal_Loaded, this, &TemplateModel::slot_TemplateFinish);
}

QString TemplateModel::SourceFolder()
{
    return g_TemplateSource == TemplateSource::Samples ? g_SamplesDir : g_DocumentsDir;
}

void TemplateModel::ReloadTemplates()
{
    const QStringList names = ListTemplates(SourceFolder(), m_searchText);
    m_matchCount = int(names.size());
    m_screen = std::clamp(m_screen, 0, std::max(m_matchCount - 1, 0) / kScreenSize);

    const QPixmap placeholder = Picture(kBlankCard).Pixmap(qGuiApp->devicePixelRatio());
    QList<Card> cards;
    for (const QString& name : names.mid(m_screen * kScreenSize, kScreenSize))
        cards += Card{name, placeholder};
    SetCards(cards);
    emit signal_Paging(false, false, {});
}

void TemplateModel::SetName(const QString& name, const QString& newName)
{
    for (int row = 0; row < rowCount(); ++row) {
        if (const Card& card = Cards()[row]; card.title == name)
            SetRow(row, {newName, card.picture, card.pending});
    }
}

void TemplateModel::slot_Prev()
{
    --m_screen;
    ReloadTemplates();
}

void TemplateModel::slot_Next()
{
    ++m_screen;
    ReloadTemplates();
}

void TemplateModel::slot_Search(const QString& text)
{
    m_screen = 0;
    m_searchText = text;
    ReloadTemplates();
}

void TemplateModel::slot_TemplateChange(TemplateSource source, const QString& searchText)
{
    if (std::exchange(g_TemplateSource, source) != source)
        slot_Search(searchText);
}

CardModel::CardPicture TemplateModel::LoadPicture(int row) const
{
    // A larger picture would cover the cards around it.
    return [path = TemplatePreview(SourceFolder(), Cards()[row].title)](std::stop_token stop) {
        return ReadImage(path, kCardSize, stop);
    };
}

void TemplateModel::slot_TemplateFinish()
{
    const int skipped = m_screen * kScreenSize;
    const int last = skipped + rowCount();
    const int first = std::min(skipped + 1, last);
    emit signal_Paging(m_screen > 0, last < m_matchCount,
                       QString("(%1-%2) of %3").arg(first).arg(last).arg(m_matchCount));
}

} // namespace kanvix
