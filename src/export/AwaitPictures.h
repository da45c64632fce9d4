#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace kanvix {

/// Has the pictures of an output decoded while the window answers. Runs `prepare`, which paints what the
/// output will paint onto the same kind of device, with no picture waiting (QueuePictures), and then waits
/// until the decodes of the pictures it asked for have ended: a moment with the window taking no input, then
/// in a progress window under the label, with Cancel. The output made next finds its pictures held. False
/// where the user cancelled.
bool AwaitPictures(QWidget* parent, const QString& label, const std::function<void()>& prepare);

} // namespace kanvix
