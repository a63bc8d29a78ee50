/* Questions to the X server that the GUI monkey and the start-up measurement ask, answered in
 * milliseconds where a screenshot tool takes a second.
 *
 * xprobe ping WINDOW [MILLISECONDS]: asks the X client that owns WINDOW to answer a _NET_WM_PING,
 * the window manager's test of a program that may have stopped responding. Qt answers it from
 * the thread that runs its event loop, so an answer means the program still handles events.
 * Exit status: 0 answered, 1 no answer within the time (default 5000 ms), 2 no display or window.
 *
 * xprobe dark WINDOW COUNT [MILLISECONDS]: reads the window's pixels every 2 ms until at least
 * COUNT of them are black in its lower right three quarters (left of its right border, above its
 * status bar): the start-up script's sign that the first frame with the solid is on the screen.
 * Exit status: 0 seen, 1 not within the time (default 30000 ms), 2 no display or window. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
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

/* Black pixels in the part of the window where only the drawing area lies, or -1 while the window
 * is not shown. */
static long darkPixels(Display* display, Window window)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(display, window, &a) || a.map_state != IsViewable)
        return -1;
    const int width = a.width * 3 / 4, height = a.height * 3 / 4;
    const int x = a.width - width - 4, y = a.height - height - 40;
    if (x < 0 || y < 0 || width <= 0 || height <= 0)
        return -1;
    XImage* image = XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap);
    if (!image)
        return -1;
    long dark = 0;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            /* Read straight from the 32-bit rows where the server sends those, as Xvfb does. */
            const unsigned long p = image->bits_per_pixel == 32
                ? ((const uint32_t*)(image->data + (size_t)row * image->bytes_per_line))[column]
                : XGetPixel(image, column, row);
            dark += ((p >> 16) & 0xff) < 32 && ((p >> 8) & 0xff) < 32 && (p & 0xff) < 32;
        }
    XDestroyImage(image);
    return dark;
}

static int waitDark(Display* display, Window window, long count, long limit)
{
    const long deadline = nowMs() + limit;
    while (nowMs() < deadline) {
        if (darkPixels(display, window) >= count)
            return 0;
        const struct timespec pause = {0, 2000000};
        nanosleep(&pause, NULL);
    }
    return 1;
}

static int ping(Display* display, Window window, long limit)
{
    const Window root = DefaultRootWindow(display);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom pingAtom = XInternAtom(display, "_NET_WM_PING", False);
    /* The answer is sent to the root window; this stamp tells ours from any other. */
    const long stamp = (long)(nowMs() & 0x7fffffff);

    XSelectInput(display, root, StructureNotifyMask);
    XEvent request = {0};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = protocols;
    request.xclient.format = 32;
    request.xclient.data.l[0] = (long)pingAtom;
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
                (Atom)event.xclient.data.l[0] == pingAtom && event.xclient.data.l[1] == stamp)
                return 0;
        }
        const long left = deadline - nowMs();
        if (left <= 0)
            return 1;
        struct pollfd fd = {ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, (int)left);
    }
}

int main(int argc, char** argv)
{
    Display* display = XOpenDisplay(NULL);
    if (!display || argc < 2)
        return 2;
    XSetErrorHandler(onError);
    if (strcmp(argv[1], "dark") == 0 && argc > 3)
        return waitDark(display, strtoul(argv[2], NULL, 0), atol(argv[3]), argc > 4 ? atol(argv[4]) : 30000);
    if (strcmp(argv[1], "ping") == 0 && argc > 2)
        return ping(display, strtoul(argv[2], NULL, 0), argc > 3 ? atol(argv[3]) : 5000);
    return 2;
}
