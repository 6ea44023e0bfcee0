/*
 * Watches raw X11 events for a window manager's WM_DELETE_WINDOW request aimed at one window and
 * runs a callback when one arrives. The constructor looks up the two atoms once over the XCB
 * connection. The filter compares incoming client messages against those atoms and never consumes
 * the event. Built without XCB, or when the application has no X11 interface, the filter matches
 * nothing.
 */
#include "app/CloseRequestFilter.h"

#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace tonquill {

namespace {

#if QT_CONFIG(xcb)
quint32 internAtom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<quint16>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    // A failed lookup leaves the atom 0, which nativeEventFilter treats as "nothing to watch".
    const quint32 atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
}
#endif

} // namespace

CloseRequestFilter::CloseRequestFilter(const QWidget& window, std::function<void()> close)
    : m_window(window)
    , m_close(std::move(close))
{
#if QT_CONFIG(xcb)
    if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        m_protocols = internAtom(x11->connection(), "WM_PROTOCOLS");
        m_deleteWindow = internAtom(x11->connection(), "WM_DELETE_WINDOW");
    }
#endif
}

bool CloseRequestFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
#if QT_CONFIG(xcb)
    // Atoms are 0 off X11, so every event is passed on untouched.
    if (m_deleteWindow == 0 || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The high bit marks events another client sent through SendEvent, which is how window
    // managers deliver this message; masking it lets those match.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* request = static_cast<const xcb_client_message_event_t*>(message);
    if (request->format == 32 && request->type == m_protocols && request->data.data32[0] == m_deleteWindow &&
        request->window == m_window.internalWinId())
        m_close();
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
#endif
    // Returning false lets Qt handle the event as well, even after the callback has run.
    return false;
}

} // namespace tonquill
