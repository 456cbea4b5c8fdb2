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
 *   serve-newest-device
 *                Weston serves a selection only through the offer it made last, and it
 *                offers to a client's newest data device first: only the oldest device of
 *                the client with keyboard focus is ever sent text. Other compositors (GNOME's,
 *                KDE's, those built on wlroots) serve every offer. This moves that client's
 *                newest data device to the end of the seat's list, so that it is the one
 *                served from the next selection on.
 *   ping SECONDS pings the client with keyboard focus (xdg_wm_base.ping), each ping once the
 *                last one was answered, a hundredth of a second apart, for SECONDS; then logs
 *                "test seat: longest wait MS ms, N answers". A client answers a ping from
 *                the loop that draws its frames, so a loop held up is seen as a long wait.
 * Each command is done before the next line is read, in the compositor's own loop, so the
 * events reach clients exactly as a real device's would.
 */
#include <errno.h>
#include <fcntl.h>
#include <libweston-desktop/libweston-desktop.h>
#include <libweston/libweston.h>
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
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

/* A run of pings: a ping is out while `sent_ms` is not 0. */
struct ping_run {
    struct wl_event_source* timer;
    long end_ms;
    long sent_ms;
    long longest;
    long answers;
};

struct test_seat {
    struct weston_seat seat;
    int fd;
    char line[512];
    size_t used;
    struct ping_run ping;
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

static long now_ms(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

static struct wl_client* focused_client(struct test_seat* t) {
    struct weston_keyboard* keyboard = weston_seat_get_keyboard(&t->seat);
    if (keyboard == NULL || keyboard->focus == NULL || keyboard->focus->resource == NULL)
        return NULL;
    return wl_resource_get_client(keyboard->focus->resource);
}

static void serve_newest_device(struct test_seat* t) {
    struct wl_client* client = focused_client(t);
    struct wl_list* list = &t->seat.drag_resource_list;
    for (struct wl_list* link = list->next; client != NULL && link != list; link = link->next) {
        if (wl_resource_get_client(wl_resource_from_link(link)) != client)
            continue;
        wl_list_remove(link);
        wl_list_insert(list->prev, link);
        weston_log("test seat: the newest data device is served\n");
        return;
    }
    weston_log("test seat: no data device of the focused client\n");
}

/* Sends the next ping, or ends the run. */
static int ping_tick(void* data) {
    struct test_seat* t = data;
    struct ping_run* run = &t->ping;
    const long now = now_ms();
    if (now >= run->end_ms) {
        /* A ping never answered counts as waiting until the end. */
        if (run->sent_ms != 0 && now - run->sent_ms > run->longest)
            run->longest = now - run->sent_ms;
        weston_log("test seat: longest wait %ld ms, %ld answers\n", run->longest, run->answers);
        wl_event_source_remove(run->timer);
        run->timer = NULL;
        return 0;
    }
    if (run->sent_ms == 0) {
        struct weston_keyboard* keyboard = weston_seat_get_keyboard(&t->seat);
        struct weston_desktop_surface* surface =
            keyboard && keyboard->focus ? weston_surface_get_desktop_surface(keyboard->focus)
                                        : NULL;
        if (surface != NULL &&
            weston_desktop_client_ping(weston_desktop_surface_get_client(surface)) == 0)
            run->sent_ms = now;
    }
    wl_event_source_timer_update(run->timer, 10);
    return 0;
}

/* Sees the pong of the ping that is out go by. */
static void on_protocol(void* data, enum wl_protocol_logger_type type,
                        const struct wl_protocol_logger_message* message) {
    struct test_seat* t = data;
    struct ping_run* run = &t->ping;
    if (type != WL_PROTOCOL_LOGGER_REQUEST || run->timer == NULL || run->sent_ms == 0 ||
        strcmp(message->message->name, "pong") != 0 ||
        strcmp(wl_resource_get_class(message->resource), "xdg_wm_base") != 0)
        return;
    const long waited = now_ms() - run->sent_ms;
    if (waited > run->longest)
        run->longest = waited;
    run->answers++;
    run->sent_ms = 0;
}

static void start_pings(struct test_seat* t, long seconds) {
    struct ping_run* run = &t->ping;
    if (run->timer != NULL) {
        weston_log("test seat: pings already running\n");
        return;
    }
    run->end_ms = now_ms() + seconds * 1000L;
    run->sent_ms = 0;
    run->longest = 0;
    run->answers = 0;
    struct wl_event_loop* loop = wl_display_get_event_loop(t->seat.compositor->wl_display);
    run->timer = wl_event_loop_add_timer(loop, ping_tick, t);
    wl_event_source_timer_update(run->timer, 1);
}

static void run_command(struct test_seat* t, char* line) {
    double x, y;
    long seconds;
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
    } else if (strcmp(line, "serve-newest-device") == 0) {
        serve_newest_device(t);
    } else if (sscanf(line, "ping %ld", &seconds) == 1) {
        start_pings(t, seconds);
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
    wl_display_add_protocol_logger(compositor->wl_display, on_protocol, t);
    weston_log("test seat: reading %s\n", fifo);
    return 0;
}
