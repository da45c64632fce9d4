#include "app/RecentFiles.h"

#include "base/INI.h"

#include <QMenu>

namespace kanvix {
namespace {

constexpr int kMostFiles = std::tuple_size_v<decltype(Actions::act_RecentFile)>;
constexpr int kFolderWidth = 150;
constexpr int kNameWidth = 200;

Setting Entry(int index)
{
    return {"RecentFileList", QString("path%1").arg(index)};
}

QStringList Load()
{
    QStringList paths;
    for (int i = 0; i < kMostFiles; ++i) {
        if (const QString path = INI::Value(Entry(i)); QFileInfo::exists(path))
            paths += path;
    }
    return paths;
}

void Store(const QStringList& paths)
{
    for (int i = 0; i < kMostFiles; ++i) {
        if (i < paths.size())
            INI::SetValue(Entry(i), paths[i]);
        else
            INI::Remove(Entry(i));
    }
}

QString MenuText(const QFileInfo& file, const QFontMetrics& metrics)
{
    QString text = metrics.elidedText(file.path(), Qt::ElideRight, kFolderWidth);
    if (!text.endsWith('/'))
        text += '/';
    text += metrics.elidedText(file.fileName(), Qt::ElideRight, kNameWidth);
    return text.replace('&', "&&");
}

} // namespace

void UpdateRecentFiles(const Actions& actions, const QString& path)
{
    QStringList paths = Load();
    if (!path.isEmpty()) {
        const QString newest = QFileInfo(path).filePath();
        paths.removeAll(newest);
        paths.prepend(newest);
        Store(paths);
    }
    for (int i = 0; QAction * action : actions.act_RecentFile) {
        const QString entry = paths.value(i++);
        action->setText(MenuText(QFileInfo(entry), actions.menu_RecentFiles->fontMetrics()));
        action->setData(entry);
        action->setVisible(!entry.isEmpty());
    }
    actions.menu_RecentFiles->setEnabled(!paths.isEmpty());
}

} // namespace kanvix
