#pragma once

#include "dialogs/PictureDlg.h"
#include "dialogs/web/HttpImageModel.h"
#include "dialogs/web/HttpImageThread.h"

class QComboBox;
class QListView;
class QPushButton;

namespace kanvix {

/// Asks for a picture, from a file or from a search of the web. Path() is empty while none is chosen.
class ImageDlg : public PictureDlg
{
    Q_OBJECT

public:
    /// A server that stays silent for the time-out has failed.
    explicit ImageDlg(QWidget* parent, std::chrono::milliseconds timeout = HttpImage::kTimeout);

    /// Downloads the chosen search result first. The dialog stays open when that fails or is cancelled.
    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void slot_OpenClipArtFrame();
    void slot_OpenClipArt(int size) { m_clipArtSize = size; }
    void slot_Go();
    void slot_SearchFinish(bool finished);
    void slot_ChangeSource(int index);

    void FileChosen() override;
    void PreviewShown(bool decodable) override;
    QBoxLayout* MakeWebRow();
    /// True when Path() has become the row's picture.
    bool Download(int row);
    void ShowDownloadFailure(QString reason);
    /// Nothing when the user has cancelled.
    std::optional<Result<QImage>> Fetch(const QUrl& url);

    const std::chrono::milliseconds m_timeout;
    HttpImageModel m_model;
    HttpImageThread m_search;
    int m_clipArtSize = 800;
    /// Whether the file chosen on the first page shows.
    bool m_decodable = true;

    QComboBox* m_source;
    QPushButton* m_sizeButton;
    QLineEdit* m_query = nullptr;
    QPushButton* m_searchButton;
    QListView* m_results;
};

} // namespace kanvix
