#pragma once

#include "widgets/MainDialog.h"

namespace kanvix {

class LinkWidget;
class MainDoc;
class Object;
class PagePreview;

/// Asks which page each link item of an element leads to. It changes nothing itself.
class LinkDlg : public MainDialog
{
    Q_OBJECT

public:
    LinkDlg(const MainDoc& doc, const Object* element, QWidget* parent);

    /// Once accepted: a page id or 0 for each item, or nothing at all for an element without links.
    const QList<int>& Links() const { return m_links; }

    void accept() override;

private:
    void slot_PreviewPage(int number);
    void slot_ClearAll();

    const MainDoc& m_doc;
    LinkWidget* m_rows;
    PagePreview* m_preview;
    /// The number of the page shown, drawn again as its pictures arrive.
    int m_previewed = 0;
    QList<int> m_links;
};

} // namespace kanvix
