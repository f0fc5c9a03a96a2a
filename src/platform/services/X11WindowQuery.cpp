#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/services/WindowQuery.h"
#include "platform/services/X11Connection.h"

namespace folianto {

bool X11WindowQuery::exists(const QString& className) {
    xcb_connection_t* link = applicationX11Connection();
    if (!link) return false;
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(link));
    if (!screens.rem) return false;
    const QByteArray wanted = className.toLatin1();
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(link, xcb_query_tree(link, screens.data->root), nullptr), &std::free);
    if (!tree) return false;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    // Ask for every window's class at once, then read the answers.
    std::vector<xcb_get_property_cookie_t> cookies;
    cookies.reserve(count);
    for (int i = 0; i < count; ++i)
        cookies.push_back(xcb_get_property(link, 0, children[i], XCB_ATOM_WM_CLASS,
                                           XCB_ATOM_STRING, 0, 256));
    bool found = false;
    for (const auto& cookie : cookies) {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(link, cookie, nullptr), &std::free);
        if (found || !reply) continue;
        // WM_CLASS holds two NUL-terminated strings: instance, then class.
        const char* value = static_cast<const char*>(xcb_get_property_value(reply.get()));
        const int length = xcb_get_property_value_length(reply.get());
        const char* end = value + length;
        const char* second = static_cast<const char*>(std::memchr(value, '\0', length));
        if (!second || second + 1 >= end) continue;
        const QByteArray windowClass(second + 1, int(strnlen(second + 1, end - second - 1)));
        found = windowClass == wanted;
    }
    return found;
}

}  // namespace folianto
