/*
 * Writes the _MOTIF_WM_HINTS property on an X11 window, so that its frame is asked to offer just
 * the buttons that its Qt flags name. offer_frame_buttons() turns the flags into five 32-bit
 * values, gets the property's atom from the server and replaces the whole property. It does
 * nothing on other platforms, for a frameless window or before the native window exists.
 */
#include "platform/ui/window_manager.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace zur {
namespace {

/// The window manager hints of Motif: which of the two lists that follow they give, what the user may do with the
/// window, and what its frame shows.
namespace motif {
constexpr std::uint32_t functions_given = 1, decorations_given = 2;
constexpr std::uint32_t may_resize = 2, may_move = 4, may_minimise = 8, may_maximise = 16, may_close = 32;
constexpr std::uint32_t border = 2, resize_handles = 4, title = 8, menu = 16, minimise_button = 32,
                        maximise_button = 64;
} // namespace motif

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    // With false the server creates a name it does not know yet, so XCB_ATOM_NONE means that the
    // request itself failed.
    const auto cookie = xcb_intern_atom(connection, false, static_cast<std::uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply{
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free};
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

} // namespace

void offer_frame_buttons(QWidget& window)
{
    // The offscreen platform answers to the same interface, without a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // winId() further down would create a missing native window as a side effect, so one not yet
    // created is left alone.
    if (QGuiApplication::platformName() != "xcb" || !x11 || !x11->connection() ||
        !window.testAttribute(Qt::WA_WState_Created))
        return;
    const Qt::WindowFlags flags = window.windowFlags();
    if (flags & Qt::FramelessWindowHint)
        return;
    std::array<std::uint32_t, 5> hints{motif::functions_given | motif::decorations_given,
                                       motif::may_move | motif::may_resize,
                                       motif::border | motif::resize_handles | motif::title, 0, 0};
    // With only the close flag set, the functions become 6 | 32 = 38 and the decorations 14 | 16 =
    // 30.
    if (flags & Qt::WindowCloseButtonHint) {
        hints[1] |= motif::may_close;
        hints[2] |= motif::menu;
    }
    if (flags & Qt::WindowMinimizeButtonHint) {
        hints[1] |= motif::may_minimise;
        hints[2] |= motif::minimise_button;
    }
    if (flags & Qt::WindowMaximizeButtonHint) {
        hints[1] |= motif::may_maximise;
        hints[2] |= motif::maximise_button;
    }
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t property = atom(connection, "_MOTIF_WM_HINTS");
    if (property == XCB_ATOM_NONE)
        return;
    // The length counts 32-bit items, not bytes: 5 here.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), property,
                        property, 32, static_cast<std::uint32_t>(hints.size()), hints.data());
    // Requests wait in xcb's buffer; this sends the property now instead of with some later
    // request.
    xcb_flush(connection);
}

} // namespace zur
