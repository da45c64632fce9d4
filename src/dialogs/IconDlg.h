#pragma once

#include "dialogs/PictureDlg.h"

namespace kanvix {

/// Asks for an icon, from a file or from the built-in library, and for its size. Path() and IconSize() start
/// as what is handed in.
class IconDlg : public PictureDlg
{
    Q_OBJECT

public:
    IconDlg(QWidget* parent, const QString& path, int iconSize);

    /// As A_Icon::iconSize.
    int IconSize() const { return m_iconSize; }

private:
    void slot_TextChanged(const QString& text);
    void slot_SelectionChanged();
    void slot_ImageSize(int iconSize);

    void FileChosen() override;
    void FillLibrary();
    void DrawLibrary(int iconSize);
    void PreviewFile();

    int m_iconSize;
    QListWidget* m_library;
};

} // namespace kanvix
