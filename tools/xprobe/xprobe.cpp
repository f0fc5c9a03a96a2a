// xprobe: a small X11 helper for the smoke test.
//   xprobe list          prints "id x y width height title" for each mapped top-level window
//   xprobe close ID      asks window ID to close, as a window manager's close button does
//   xprobe time-to-map W H PROGRAM [ARGS...]
//                        starts PROGRAM, prints the milliseconds until it maps a top-level
//                        window of W x H pixels, then ends it (exit 1 if none within 20 s)

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
    std::free(r);
    return a;
}

std::string title(xcb_connection_t* c, xcb_window_t w) {
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
    const xcb_atom_t netName = atom(c, "_NET_WM_NAME");
    for (auto [property, type] : {std::pair{netName, utf8}, std::pair{xcb_atom_t(XCB_ATOM_WM_NAME), xcb_atom_t(XCB_ATOM_STRING)}}) {
        xcb_get_property_reply_t* r =
            xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 256), nullptr);
        if (r && xcb_get_property_value_length(r) > 0) {
            std::string s(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
            std::free(r);
            return s;
        }
        std::free(r);
    }
    return "";
}

int list(xcb_connection_t* c, xcb_window_t root) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree) return 1;
    const xcb_window_t* kids = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        xcb_get_window_attributes_reply_t* a =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, kids[i]), nullptr);
        xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, kids[i]), nullptr);
        if (a && g && a->map_state == XCB_MAP_STATE_VIEWABLE && !a->override_redirect)
            std::printf("%u %d %d %u %u %s\n", kids[i], g->x, g->y, g->width, g->height, title(c, kids[i]).c_str());
        std::free(a);
        std::free(g);
    }
    std::free(tree);
    return 0;
}

int close(xcb_connection_t* c, xcb_window_t w) {
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = w;
    e.type = atom(c, "WM_PROTOCOLS");
    e.data.data32[0] = atom(c, "WM_DELETE_WINDOW");
    e.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
    xcb_flush(c);
    return 0;
}

int timeToMap(xcb_connection_t* c, xcb_window_t root, unsigned width, unsigned height, char** command) {
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));  // the mask is in place
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(command[0], command);
        std::perror("xprobe: cannot start the program");
        _exit(127);
    }
    std::map<xcb_window_t, std::pair<unsigned, unsigned>> sizes;
    long ms = -1;
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    while (ms < 0) {
        xcb_generic_event_t* e = xcb_poll_for_event(c);
        if (!e) {
            const auto waited = std::chrono::steady_clock::now() - start;
            if (waited > std::chrono::seconds(20) || xcb_connection_has_error(c)) break;
            poll(&fd, 1, 100);
            continue;
        }
        const uint8_t type = e->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(e);
            sizes[created->window] = {created->width, created->height};
        } else if (type == XCB_CONFIGURE_NOTIFY) {
            const auto* configured = reinterpret_cast<xcb_configure_notify_event_t*>(e);
            sizes[configured->window] = {configured->width, configured->height};
        } else if (type == XCB_MAP_NOTIFY) {
            const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(e);
            const auto size = sizes.find(mapped->window);
            if (!mapped->override_redirect && size != sizes.end() && size->second == std::pair{width, height})
                ms = long(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                                start).count());
        }
        std::free(e);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    if (ms < 0) {
        std::fprintf(stderr, "xprobe: no %ux%u window was mapped\n", width, height);
        return 1;
    }
    std::printf("%ld\n", ms);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (!c || xcb_connection_has_error(c)) {
        std::fprintf(stderr, "xprobe: cannot open display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    int rc = 2;
    if (argc == 2 && std::strcmp(argv[1], "list") == 0) rc = list(c, root);
    else if (argc == 3 && std::strcmp(argv[1], "close") == 0) rc = close(c, xcb_window_t(std::strtoul(argv[2], nullptr, 0)));
    else if (argc >= 5 && std::strcmp(argv[1], "time-to-map") == 0)
        rc = timeToMap(c, root, unsigned(std::strtoul(argv[2], nullptr, 10)), unsigned(std::strtoul(argv[3], nullptr, 10)),
                       argv + 4);
    else std::fprintf(stderr, "usage: xprobe list | xprobe close ID | xprobe time-to-map W H PROGRAM [ARGS...]\n");
    xcb_disconnect(c);
    return rc;
}
