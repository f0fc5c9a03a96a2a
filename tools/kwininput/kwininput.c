/* kwininput: real input for KWin, through its fake-input Wayland protocol
 * (org_kde_kwin_fake_input), for the tests that play the game on KDE's
 * compositor. The fake devices live as long as the connection, so one run
 * of this tool carries a whole sequence, read line by line from stdin:
 *   move X Y          the pointer to X, Y of the screen
 *   button down|up    the left button
 *   key CODE down|up  a key by its Linux key code (29 is the left Ctrl)
 * After each line it waits until KWin has taken the request and prints "ok".
 * Usage: kwininput [--help]   (WAYLAND_DISPLAY names the compositor) */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wayland-client.h>

#include "fake-input-client-protocol.h"

#define BTN_LEFT 0x110

static struct org_kde_kwin_fake_input* fake;

static void global(void* data, struct wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
    (void)data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        fake = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
}

static void global_remove(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data, (void)registry, (void)name;
}

static const struct wl_registry_listener listener = {global, global_remove};

static int usage(FILE* to) {
    fputs("usage: kwininput [--help]\n"
          "Sends input to KWin (WAYLAND_DISPLAY) through its fake-input protocol, one line of stdin at a time:\n"
          "  move X Y          the pointer to X, Y of the screen\n"
          "  button down|up    the left button\n"
          "  key CODE down|up  a key by its Linux key code\n"
          "and prints \"ok\" once KWin has taken each.\n",
          to);
    return to == stdout ? 0 : 2;
}

int main(int argc, char** argv) {
    if (argc == 2 && strcmp(argv[1], "--help") == 0) return usage(stdout);
    if (argc > 1) {
        fprintf(stderr, "kwininput: unknown option %s\n", argv[1]);
        return usage(stderr);
    }
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fputs("kwininput: no Wayland compositor to connect to (WAYLAND_DISPLAY)\n", stderr);
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, NULL);
    wl_display_roundtrip(display);
    if (!fake) {
        fputs("kwininput: the compositor offers no org_kde_kwin_fake_input of version 4 (is it KWin?)\n", stderr);
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fake, "Folianto's tests", "plays the game as a player would");
    char line[256];
    while (fgets(line, sizeof line, stdin)) {
        char what[16] = "", state[16] = "";
        double x, y;
        unsigned code;
        if (sscanf(line, "move %lf %lf", &x, &y) == 2) {
            org_kde_kwin_fake_input_pointer_motion_absolute(fake, wl_fixed_from_double(x), wl_fixed_from_double(y));
        } else if (sscanf(line, "button %15s", state) == 1 && (!strcmp(state, "down") || !strcmp(state, "up"))) {
            org_kde_kwin_fake_input_button(fake, BTN_LEFT, strcmp(state, "down") == 0);
        } else if (sscanf(line, "key %u %15s", &code, state) == 2 && (!strcmp(state, "down") || !strcmp(state, "up"))) {
            org_kde_kwin_fake_input_keyboard_key(fake, code, strcmp(state, "down") == 0);
        } else {
            sscanf(line, "%15s", what);
            fprintf(stderr, "kwininput: cannot read the line \"%s\"\n", what);
            return 2;
        }
        if (wl_display_roundtrip(display) < 0) {
            fputs("kwininput: the compositor went away\n", stderr);
            return 1;
        }
        puts("ok");
        fflush(stdout);
    }
    wl_display_disconnect(display);
    return 0;
}
