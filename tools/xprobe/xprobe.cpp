// xprobe: a small X11 helper for the smoke test, the walk and the start-up benchmark.
//   xprobe list          prints "id x y width height title" for each mapped top-level window
//   xprobe close ID      asks window ID to close, as a window manager's close button does
//   xprobe shot ID FILE  saves what window ID shows as a PPM picture
//   xprobe hash ID X Y W H
//                        prints a checksum of that part of window ID (to tell a change)
//   xprobe count ID X Y W H RRGGBB TOLERANCE
//                        prints how many pixels of that part of window ID lie within
//                        TOLERANCE (per channel) of the colour RRGGBB
//   xprobe time-to-map W H PROGRAM [ARGS...]
//                        starts PROGRAM, prints the milliseconds (to a tenth) until it maps a top-level
//                        window of W x H pixels, then ends it (exit 1 if none within 20 s)
//   xprobe --help        tells these commands

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "common/ProbeCommandLine.h"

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
    double ms = -1;  // to a tenth, so that ratios of some 20 ms are not steps of 5 %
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
                ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
        std::free(e);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    if (ms < 0) {
        std::fprintf(stderr, "xprobe: no %ux%u window was mapped\n", width, height);
        return 1;
    }
    std::printf("%.1f\n", ms);
    return 0;
}

// The pixels of a part of a window, as 0xRRGGBB, row by row.
struct Pixels {
    int width = 0, height = 0;
    std::vector<uint32_t> rgb;
};

bool grab(xcb_connection_t* c, xcb_window_t w, int x, int y, int width, int height, Pixels& out) {
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, int16_t(x), int16_t(y), uint16_t(width), uint16_t(height), ~0u),
        nullptr);
    if (!image) return false;
    const int length = xcb_get_image_data_length(image);
    const uint8_t* data = xcb_get_image_data(image);
    out.width = width;
    out.height = height;
    out.rgb.assign(std::size_t(width) * std::size_t(height), 0);
    // 24-bit colour comes as 32 bits a pixel, blue first.
    if (length >= width * height * 4)
        for (std::size_t i = 0; i < out.rgb.size(); ++i)
            out.rgb[i] = uint32_t(data[4 * i + 2]) << 16 | uint32_t(data[4 * i + 1]) << 8 | data[4 * i];
    std::free(image);
    return length >= width * height * 4;
}

std::pair<int, int> sizeOf(xcb_connection_t* c, xcb_window_t w) {
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    const std::pair<int, int> size = g ? std::pair<int, int>(g->width, g->height) : std::pair<int, int>(0, 0);
    std::free(g);
    return size;
}

int shot(xcb_connection_t* c, xcb_window_t w, const char* file) {
    const auto [width, height] = sizeOf(c, w);
    Pixels p;
    if (width == 0 || !grab(c, w, 0, 0, width, height, p)) return 1;
    FILE* out = std::fopen(file, "wb");
    if (!out) return 1;
    std::fprintf(out, "P6\n%d %d\n255\n", width, height);
    for (uint32_t v : p.rgb) {
        const unsigned char rgb[3] = {uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
        std::fwrite(rgb, 1, 3, out);
    }
    std::fclose(out);
    return 0;
}

int count(xcb_connection_t* c, xcb_window_t w, char** args) {
    const int x = std::atoi(args[0]), y = std::atoi(args[1]), width = std::atoi(args[2]), height = std::atoi(args[3]);
    const uint32_t colour = uint32_t(std::strtoul(args[4], nullptr, 16));
    const int tolerance = std::atoi(args[5]);
    Pixels p;
    if (!grab(c, w, x, y, width, height, p)) return 1;
    long hits = 0;
    for (uint32_t v : p.rgb) {
        bool near = true;
        for (int shift : {16, 8, 0})
            near = near && std::abs(int((v >> shift) & 0xff) - int((colour >> shift) & 0xff)) <= tolerance;
        hits += near;
    }
    std::printf("%ld\n", hits);
    return 0;
}

int hash(xcb_connection_t* c, xcb_window_t w, char** args) {
    Pixels p;
    if (!grab(c, w, std::atoi(args[0]), std::atoi(args[1]), std::atoi(args[2]), std::atoi(args[3]), p)) return 1;
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (uint32_t v : p.rgb) h = (h ^ v) * 1099511628211ull;
    std::printf("%016llx\n", static_cast<unsigned long long>(h));
    return 0;
}

const char* const kUsage =
    "Usage: xprobe list\n"
    "       xprobe close ID\n"
    "       xprobe shot ID FILE\n"
    "       xprobe hash ID X Y W H\n"
    "       xprobe count ID X Y W H RRGGBB TOLERANCE\n"
    "       xprobe time-to-map W H PROGRAM [ARGS...]\n"
    "A small X11 helper for the smoke test, the walk and the start-up benchmark\n"
    "(DISPLAY names the X server).\n"
    "\n"
    "  list         prints \"id x y width height title\" for each mapped top-level window\n"
    "  close        asks window ID to close, as a window manager's close button does\n"
    "  shot         saves what window ID shows as a PPM picture into FILE\n"
    "  hash         prints a checksum of the part X Y W H of window ID\n"
    "  count        prints how many pixels of that part lie within TOLERANCE (per\n"
    "               channel) of the colour RRGGBB\n"
    "  time-to-map  starts PROGRAM with its ARGS, prints the milliseconds (to a tenth) until it maps\n"
    "               a top-level window of W x H pixels, then ends it (exit 1 if none\n"
    "               within 20 s)\n"
    "  --help       show this text\n"
    "Exit code 2 on a wrong command line or when the X server cannot be reached.\n";

// Each command and how many arguments follow its name (at least that many
// for time-to-map, whose program takes its own).
constexpr probe::Command kCommands[] = {{"list", 0}, {"close", 1}, {"shot", 2},
                                        {"hash", 5}, {"count", 7}, {"time-to-map", 3, true}};

}  // namespace

int main(int argc, char** argv) {
    // The command line is judged before the X server is asked: --help needs none.
    const probe::Judgement judged = probe::judge({"xprobe", kUsage, kCommands}, argc, argv);
    if (judged.exitCode) return *judged.exitCode;
    const bool startsProgram = judged.command->takesMore;

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (!c || xcb_connection_has_error(c)) {
        std::fprintf(stderr, "xprobe: cannot open display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const auto window = [&] { return xcb_window_t(std::strtoul(argv[2], nullptr, 0)); };
    int rc = 2;
    if (std::strcmp(argv[1], "list") == 0) rc = list(c, root);
    else if (std::strcmp(argv[1], "close") == 0) rc = close(c, window());
    else if (startsProgram)
        rc = timeToMap(c, root, unsigned(std::strtoul(argv[2], nullptr, 10)), unsigned(std::strtoul(argv[3], nullptr, 10)),
                       argv + 4);
    else if (std::strcmp(argv[1], "shot") == 0) rc = shot(c, window(), argv[3]);
    else if (std::strcmp(argv[1], "hash") == 0) rc = hash(c, window(), argv + 3);
    else if (std::strcmp(argv[1], "count") == 0) rc = count(c, window(), argv + 3);
    xcb_disconnect(c);
    return rc;
}
