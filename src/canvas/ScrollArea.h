#pragma once

#include "canvas/MainView.h"

#include <QScrollArea>

namespace kanvix {

/// Makes and holds the canvas, keeps it fitted, and turns the arrow keys into nudges.
class ScrollArea final : public QScrollArea
{
public:
    ScrollArea(MainDoc& doc, const CustomizeLibrary& library, QWidget* parent = nullptr);

    MainView& View() const { return *m_view; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    MainView* const m_view;
};

} // namespace kanvix
