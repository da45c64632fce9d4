#pragma once

#include <QLabel>

namespace kanvix {

class MainPage;

/// A framed white sheet of a fixed size. It keeps a picture of the page, not the page.
class PagePreview : public QLabel
{
public:
    explicit PagePreview(const QSize& size, QWidget* parent = nullptr);

    void ShowPage(const MainPage& page);
    /// One large word, for when there is no page.
    void ShowWord(const QString& word);

private:
    void Show(const std::function<void(QPainter&)>& paintContent);
};

} // namespace kanvix
