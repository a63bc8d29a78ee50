/* xping WINDOW [MILLISECONDS]: asks the X client that owns WINDOW to answer a _NET_WM_PING, the
 * window manager's test of a program that may have stopped responding. Qt answers it from the
 * thread that runs its event loop, so an answer means the program still handles events.
 * Exit status: 0 answered, 1 no answer within the time (default 5000 ms), 2 no display or window. */
#include <X11/Xlib.h>
#include <poll.h>
#include <stdlib.h>
#include <time.h>

/* A window that is gone is no answer either: the caller tells a crash from a hang. */
static int onError(Display* display, XErrorEvent* error)
{
    (void)display;
    (void)error;
    exit(2);
}

static long nowMs(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000L + t.tv_nsec / 1000000L;
}

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    Display* display = XOpenDisplay(NULL);
    if (!display)
        return 2;
    XSetErrorHandler(onError);
    const Window window = strtoul(argv[1], NULL, 0);
    const long limit = argc > 2 ? atol(argv[2]) : 5000;
    const Window root = DefaultRootWindow(display);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    /* The answer is sent to the root window; this stamp tells ours from any other. */
    const long stamp = (long)(nowMs() & 0x7fffffff);

    XSelectInput(display, root, StructureNotifyMask);
    XEvent request = {0};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = protocols;
    request.xclient.format = 32;
    request.xclient.data.l[0] = (long)ping;
    request.xclient.data.l[1] = stamp;
    request.xclient.data.l[2] = (long)window;
    if (!XSendEvent(display, window, False, NoEventMask, &request))
        return 2;
    XFlush(display);

    const long deadline = nowMs() + limit;
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == ClientMessage && event.xclient.message_type == protocols &&
                (Atom)event.xclient.data.l[0] == ping && event.xclient.data.l[1] == stamp)
                return 0;
        }
        const long left = deadline - nowMs();
        if (left <= 0)
            return 1;
        struct pollfd fd = {ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, (int)left);
    }
}
