/* Measures how long a window's event loop takes to answer, from another client of the same
 * display: it sends the window one _NET_WM_PING after another (each once the last one came
 * back, a hundredth of a second apart) for SECONDS and prints the longest wait for an
 * answer in milliseconds, then the number of answers. Every frame of the window is drawn
 * by the loop that answers, so a loop held up holds up the frames by as long.
 *   ui_latency_probe WINDOW SECONDS */
#include <X11/Xlib.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static long nowMs(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000L + t.tv_nsec / 1000000L;
}

/* Waits at most `ms` for an event; 1 when one is there. */
static int waitEvent(Display* display, long ms) {
    if (XPending(display))
        return 1;
    struct pollfd fd = {ConnectionNumber(display), POLLIN, 0};
    return poll(&fd, 1, ms < 0 ? 0 : (int)ms) > 0 && XPending(display);
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: ui_latency_probe WINDOW SECONDS\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "ui_latency_probe: no display\n");
        return 1;
    }
    const Window window = (Window)strtoul(argv[1], NULL, 0);
    const long end = nowMs() + atol(argv[2]) * 1000L;
    const Window root = DefaultRootWindow(display);
    /* The answer goes to the root window, to whoever listens to what happens below it. */
    XSelectInput(display, root, SubstructureNotifyMask | StructureNotifyMask);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    long longest = 0, answers = 0, serial = 0;
    while (nowMs() < end) {
        XEvent event;
        memset(&event, 0, sizeof event);
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = (long)ping;
        event.xclient.data.l[1] = ++serial; /* the time slot carries the serial back */
        event.xclient.data.l[2] = (long)window;
        XSendEvent(display, window, False, NoEventMask, &event);
        XFlush(display);
        const long sent = nowMs();
        int back = 0;
        /* A loop that never answers counts as waiting until the end, and a little more. */
        while (!back && nowMs() < end + 10000) {
            if (!waitEvent(display, end + 10000 - nowMs()))
                continue;
            XNextEvent(display, &event);
            back = event.type == ClientMessage && event.xclient.message_type == protocols &&
                   (Atom)event.xclient.data.l[0] == ping && event.xclient.data.l[1] == serial;
        }
        const long waited = nowMs() - sent;
        if (waited > longest)
            longest = waited;
        if (!back)
            break;
        ++answers;
        /* Paced, so that the probe does not keep the loop busy itself. */
        const long next = nowMs() + 10;
        while (nowMs() < next)
            if (waitEvent(display, next - nowMs()))
                XNextEvent(display, &event);
    }
    printf("%ld %ld\n", longest, answers);
    XCloseDisplay(display);
    return 0;
}
