#pragma once

#include <QAbstractNativeEventFilter>

#include <functional>

class QWidget;

namespace tonquill {

// Acts on the window manager's request to close the main window
// (WM_DELETE_WINDOW on X11) as soon as the event arrives. Qt itself drops that
// request while a modal message box is open over the window, so a close
// clicked while "Done." or an error report is showing would be lost; the
// program must end on a close whatever handler is running. Elsewhere Qt's own
// close event is the only route, and the filter does nothing.
class CloseRequestFilter : public QAbstractNativeEventFilter {
public:
    CloseRequestFilter(const QWidget& window, std::function<void()> close);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    const QWidget& m_window;
    std::function<void()> m_close;
    quint32 m_protocols = 0;
    quint32 m_deleteWindow = 0;
};

} // namespace tonquill
