/*
 * A seat with a pointer and a keyboard for a headless Weston, driven by the end-to-end
 * scripts. The headless backend has no input devices at all, so without this no client
 * ever gets keyboard focus (and with it the clipboard) and nothing can be clicked.
 *
 * Load it with `weston --modules=/path/lumio-test-seat.so`; it reads commands, one a line,
 * from the FIFO named by LUMIO_TEST_SEAT_FIFO:
 *   move X Y     pointer to output coordinates X, Y
 *   click X Y    move there, then press and release the left button
 *   key CODE...  press and release each key (Linux input codes: 28 Enter, 108 Down)
 *   silent-selection
 *                puts on the clipboard an offer of text whose owner never sends it, the
 *                way a hung program does; logs "test seat: asked for MIME" for each request
 * Each command is done before the next line is read, in the compositor's own loop, so the
 * events reach clients exactly as a real device's would.
 */
#include <errno.h>
#include <fcntl.h>
#include <libweston/libweston.h>
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <wayland-server.h>

/* libweston exports these for its backends, but does not install the header that declares
 * them. */
void weston_seat_init(struct weston_seat* seat, struct weston_compositor* ec,
                      const char* seat_name);
int weston_seat_init_pointer(struct weston_seat* seat);
int weston_seat_init_keyboard(struct weston_seat* seat, struct xkb_keymap* keymap);
void notify_motion_absolute(struct weston_seat* seat, const struct timespec* time, double x,
                            double y);
void notify_button(struct weston_seat* seat, const struct timespec* time, int32_t button,
                   enum wl_pointer_button_state state);
void notify_pointer_frame(struct weston_seat* seat);
void notify_key(struct weston_seat* seat, const struct timespec* time, uint32_t key,
                enum wl_keyboard_key_state state, enum weston_key_state_update update_state);

struct test_seat {
    struct weston_seat seat;
    int fd;
    char line[512];
    size_t used;
};

/* The pipes a silent selection was asked to fill: held open, never written. */
struct silent_source {
    struct weston_data_source base;
    int held[64];
    int count;
};

static void silent_accept(struct weston_data_source* source, uint32_t serial, const char* mime) {
    (void)source;
    (void)serial;
    (void)mime;
}

static void silent_send(struct weston_data_source* source, const char* mime, int32_t fd) {
    struct silent_source* s = (struct silent_source*)source;
    weston_log("test seat: asked for %s\n", mime);
    if (s->count < (int)(sizeof s->held / sizeof s->held[0]))
        s->held[s->count++] = fd;
    else
        close(fd);
}

static void silent_cancel(struct weston_data_source* source) {
    struct silent_source* s = (struct silent_source*)source;
    weston_log("test seat: silent selection replaced\n");
    for (int i = 0; i < s->count; ++i)
        close(s->held[i]);
    s->count = 0;
}

static void set_silent_selection(struct test_seat* t) {
    struct silent_source* s = calloc(1, sizeof *s);
    if (s == NULL)
        return;
    wl_signal_init(&s->base.destroy_signal);
    wl_array_init(&s->base.mime_types);
    const char* types[] = {"text/plain;charset=utf-8", "text/plain"};
    for (size_t i = 0; i < sizeof types / sizeof types[0]; ++i) {
        char** entry = wl_array_add(&s->base.mime_types, sizeof *entry);
        if (entry)
            *entry = strdup(types[i]);
    }
    s->base.accept = silent_accept;
    s->base.send = silent_send;
    s->base.cancel = silent_cancel;
    struct weston_compositor* compositor = t->seat.compositor;
    weston_seat_set_selection(&t->seat, &s->base, wl_display_next_serial(compositor->wl_display));
    weston_log("test seat: silent selection set\n");
}

static void move_to(struct test_seat* t, double x, double y) {
    struct timespec now;
    weston_compositor_get_time(&now);
    notify_motion_absolute(&t->seat, &now, x, y);
    notify_pointer_frame(&t->seat);
}

static void press_button(struct test_seat* t, enum wl_pointer_button_state state) {
    struct timespec now;
    weston_compositor_get_time(&now);
    notify_button(&t->seat, &now, BTN_LEFT, state);
    notify_pointer_frame(&t->seat);
}

static void press_key(struct test_seat* t, uint32_t code) {
    struct timespec now;
    weston_compositor_get_time(&now);
    notify_key(&t->seat, &now, code, WL_KEYBOARD_KEY_STATE_PRESSED, STATE_UPDATE_AUTOMATIC);
    weston_compositor_get_time(&now);
    notify_key(&t->seat, &now, code, WL_KEYBOARD_KEY_STATE_RELEASED, STATE_UPDATE_AUTOMATIC);
}

static void run_command(struct test_seat* t, char* line) {
    double x, y;
    if (sscanf(line, "move %lf %lf", &x, &y) == 2) {
        move_to(t, x, y);
    } else if (sscanf(line, "click %lf %lf", &x, &y) == 2) {
        move_to(t, x, y);
        press_button(t, WL_POINTER_BUTTON_STATE_PRESSED);
        press_button(t, WL_POINTER_BUTTON_STATE_RELEASED);
    } else if (strncmp(line, "key ", 4) == 0) {
        char *rest = line + 4, *end;
        for (long code = strtol(rest, &end, 10); end != rest; code = strtol(rest, &end, 10)) {
            press_key(t, (uint32_t)code);
            rest = end;
        }
    } else if (strcmp(line, "silent-selection") == 0) {
        set_silent_selection(t);
    } else if (line[0] != '\0') {
        weston_log("test seat: unknown command \"%s\"\n", line);
    }
}

static int on_readable(int fd, uint32_t mask, void* data) {
    struct test_seat* t = data;
    (void)mask;
    for (;;) {
        ssize_t n = read(fd, t->line + t->used, sizeof t->line - 1 - t->used);
        if (n <= 0)
            return 0;
        t->used += (size_t)n;
        char* newline;
        while ((newline = memchr(t->line, '\n', t->used)) != NULL) {
            *newline = '\0';
            run_command(t, t->line);
            size_t taken = (size_t)(newline - t->line) + 1;
            memmove(t->line, newline + 1, t->used - taken);
            t->used -= taken;
        }
        if (t->used == sizeof t->line - 1)
            t->used = 0; /* a line this long is no command: drop it */
    }
}

WL_EXPORT int wet_module_init(struct weston_compositor* compositor, int* argc, char* argv[]) {
    (void)argc;
    (void)argv;
    const char* fifo = getenv("LUMIO_TEST_SEAT_FIFO");
    if (fifo == NULL) {
        weston_log("test seat: LUMIO_TEST_SEAT_FIFO is not set\n");
        return -1;
    }
    struct test_seat* t = calloc(1, sizeof *t);
    if (t == NULL)
        return -1;
    /* Opened for writing too, so that the FIFO never reads as closed between writers. */
    t->fd = open(fifo, O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (t->fd < 0) {
        weston_log("test seat: cannot open %s: %s\n", fifo, strerror(errno));
        free(t);
        return -1;
    }
    weston_seat_init(&t->seat, compositor, "test-seat");
    weston_seat_init_pointer(&t->seat);
    if (weston_seat_init_keyboard(&t->seat, NULL) < 0) {
        weston_log("test seat: no keyboard map\n");
        return -1;
    }
    struct wl_event_loop* loop = wl_display_get_event_loop(compositor->wl_display);
    wl_event_loop_add_fd(loop, t->fd, WL_EVENT_READABLE, on_readable, t);
    weston_log("test seat: reading %s\n", fifo);
    return 0;
}
