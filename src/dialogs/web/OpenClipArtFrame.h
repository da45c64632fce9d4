#pragma once

#include <QFrame>

namespace kanvix {

/// The popup that asks how many pixels large clip art is fetched. It deletes itself when it closes.
class OpenClipArtFrame : public QFrame
{
    Q_OBJECT

public:
    OpenClipArtFrame(int size, QWidget* parent);

signals:
    /// With every change.
    void signals_OpenClipArt(int size);
};

} // namespace kanvix
