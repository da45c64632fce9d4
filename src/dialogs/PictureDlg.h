#pragma once

#include "base/Lang.h"
#include "base/picture/PictureLoader.h"
#include "widgets/MainDialog.h"

class QBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QStackedWidget;

namespace kanvix {

/// What the image and the icon dialog share: a list of three sources at the left, of which the first is a
/// file and the last the screen. The second is the subclass's own.
///
/// Choosing the screen, by a click on its entry or by Enter or OK while it is current, only rejects the
/// dialog. The caller sees that by CurrentPage(), and captures.
class PictureDlg : public MainDialog
{
    Q_OBJECT

public:
    enum Page { FolderPage, SearchPage, DesktopPage };

    int CurrentPage() const;
    /// With the screen the current entry, rejects: the caller captures.
    void accept() override;
    /// The picture chosen last, on whichever page.
    const QString& Path() const { return m_path; }

protected:
    static constexpr QSize kViewSize{600, 400};

    struct Texts
    {
        LangText title, folder, search, desktop, filePath, browse, ok, cancel;
        const char* searchPicture;
        const char* fileFilter;
        /// Of a cell in the list of pages, which is wider where a caption needs it.
        int cellHeight;
    };

    PictureDlg(const Texts& texts, const QString& path, QWidget* parent);

    /// Ends the construction: makes the second page of a row of controls over a view, and fixes the size.
    void Complete(QBoxLayout* searchRow, QWidget* searchView, Page firstPage);
    /// Under the pages, for controls to the left of the buttons.
    QBoxLayout& BottomRow() const { return *m_bottomRow; }

    void SetPath(const QString& path) { m_path = path; }
    /// Shows the file at Path() as large as fits the size, once it is decoded off the GUI thread; a spinner
    /// meanwhile, during which OK waits on the file's page. PreviewShown() then tells how it went.
    void ShowPreview(const QSize& size);
    /// The preview asked for last is still being decoded, and the file's page shows.
    bool WaitsForPreview() const;
    /// Path() has become a file that the user browsed for.
    virtual void FileChosen() = 0;
    /// The preview asked for last shows, or shows nothing since the file is no picture that decodes.
    virtual void PreviewShown(bool /*decodable*/) {}

private:
    void slot_FilePath();
    void slot_ChangePage(int page);
    void slot_PreviewLoaded(const QImage& image);

    void UpdateOk();

    void FillPageList(const Texts& texts);
    void AddPage(QBoxLayout* row, QWidget* view);

    QString m_path;
    const QString m_fileFilter;
    QListWidget* m_pageList;
    QStackedWidget* m_pages;
    QLineEdit* m_pathField;
    QLabel* m_preview;
    QLabel* m_spinner;
    PictureLoader m_loader;
    QBoxLayout* m_bottomRow;
    QDialogButtonBox* m_buttons;
};

} // namespace kanvix
