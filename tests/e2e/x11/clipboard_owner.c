/* A program that takes the CLIPBOARD selection and then fails the programs that ask for it,
 * the way a hung or broken application does:
 *   clipboard_owner silent        answers nothing
 *   clipboard_owner targets-only  answers the list of its formats, then nothing
 *   clipboard_owner stalled-incr  begins an incremental transfer and sends no piece of it
 * It prints "owner ready" once it owns the clipboard, "request TARGET" for every request it
 * receives, and exits when another program takes the clipboard. */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <stdio.h>
#include <string.h>

static void answer(Display* display, const XSelectionRequestEvent* request, Atom property) {
    XSelectionEvent notify;
    memset(&notify, 0, sizeof notify);
    notify.type = SelectionNotify;
    notify.requestor = request->requestor;
    notify.selection = request->selection;
    notify.target = request->target;
    notify.property = property;
    notify.time = request->time;
    XSendEvent(display, request->requestor, False, NoEventMask, (XEvent*)&notify);
    XFlush(display);
}

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "";
    if (strcmp(mode, "silent") != 0 && strcmp(mode, "targets-only") != 0 &&
        strcmp(mode, "stalled-incr") != 0) {
        fprintf(stderr, "usage: clipboard_owner silent|targets-only|stalled-incr\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "clipboard_owner: no display\n");
        return 1;
    }
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    const Atom targets = XInternAtom(display, "TARGETS", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom incr = XInternAtom(display, "INCR", False);
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(display, clipboard, window, CurrentTime);
    if (XGetSelectionOwner(display, clipboard) != window) {
        fprintf(stderr, "clipboard_owner: could not take the clipboard\n");
        return 1;
    }
    printf("owner ready\n");
    fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == SelectionClear) {
            printf("owner replaced\n");
            return 0;
        }
        if (event.type != SelectionRequest)
            continue;
        const XSelectionRequestEvent* request = &event.xselectionrequest;
        char* name = XGetAtomName(display, request->target);
        printf("request %s\n", name ? name : "?");
        fflush(stdout);
        XFree(name);
        const Atom property = request->property != None ? request->property : request->target;
        if (strcmp(mode, "silent") == 0)
            continue;
        if (request->target == targets) {
            const Atom offered[] = {targets, utf8};
            XChangeProperty(display, request->requestor, property, XA_ATOM, 32, PropModeReplace,
                            (const unsigned char*)offered, 2);
            answer(display, request, property);
        } else if (strcmp(mode, "stalled-incr") == 0) {
            /* A megabyte announced; the transfer waits for the requestor to delete the
             * property, and then no piece ever comes. */
            const long size = 1 << 20;
            XChangeProperty(display, request->requestor, property, incr, 32, PropModeReplace,
                            (const unsigned char*)&size, 1);
            answer(display, request, property);
        }
    }
}
