// What the smoke test needs of the X server beyond xdotool:
//   xprobe close WINDOW   asks the window to close the way a window manager
//                         does for its close box: a WM_DELETE_WINDOW message
//                         (xdotool's windowclose destroys the window instead);
//   xprobe clipboard      prints the CLIPBOARD selection as UTF-8 text;
//   xprobe state WINDOW STATE [STATE]
//                         asks the window manager to add one or two states
//                         (MAXIMIZED_VERT, ABOVE, ...) to the window, as a
//                         task bar does for the user: a _NET_WM_STATE message.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

int Close(Display* display, const char* id) {
    const Window window = std::strtoul(id, nullptr, 0);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);

    // Only a window that takes part in the protocol may be asked.
    Atom* supported = nullptr;
    int count = 0;
    bool takesPart = false;
    if (XGetWMProtocols(display, window, &supported, &count) != 0) {
        for (int i = 0; i < count; ++i) {
            takesPart = takesPart || supported[i] == deleteWindow;
        }
        XFree(supported);
    }
    if (!takesPart) {
        std::fprintf(stderr, "xprobe: window %s does not take WM_DELETE_WINDOW\n", id);
        return 1;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    return 0;
}

int AddStates(Display* display, const char* id, int count, char** names) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::strtoul(id, nullptr, 0);
    event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1;  // add
    for (int i = 0; i < count; ++i) {
        const std::string name = std::string("_NET_WM_STATE_") + names[i];
        event.xclient.data.l[1 + i] = static_cast<long>(XInternAtom(display, name.c_str(), False));
    }
    event.xclient.data.l[3] = 2;  // on the user's behalf, as a task bar asks
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
    return 0;
}

int PrintClipboard(Display* display) {
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom property = XInternAtom(display, "XPROBE_CLIPBOARD", False);
    const Window requestor =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XConvertSelection(display, clipboard, utf8, property, requestor, CurrentTime);
    XFlush(display);

    // The owner answers with a SelectionNotify; give it two seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    XEvent event{};
    while (!XCheckTypedWindowEvent(display, requestor, SelectionNotify, &event)) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "xprobe: no answer from the clipboard's owner\n");
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (event.xselection.property == None) {
        std::fprintf(stderr, "xprobe: the clipboard holds no text\n");
        return 1;
    }
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, requestor, property, 0, 1 << 16, True, AnyPropertyType, &type,
                           &format, &items, &remaining, &data) != Success ||
        data == nullptr) {
        std::fprintf(stderr, "xprobe: cannot read the clipboard's text\n");
        return 1;
    }
    std::fwrite(data, 1, items, stdout);
    std::fputc('\n', stdout);
    XFree(data);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool close = argc == 3 && std::strcmp(argv[1], "close") == 0;
    const bool state = (argc == 4 || argc == 5) && std::strcmp(argv[1], "state") == 0;
    const bool clipboard = argc == 2 && std::strcmp(argv[1], "clipboard") == 0;
    if (!close && !state && !clipboard) {
        std::fprintf(stderr,
                     "usage: xprobe close WINDOW-ID | xprobe state WINDOW-ID STATE [STATE] | "
                     "xprobe clipboard\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "xprobe: cannot open the display\n");
        return 1;
    }
    const int status = close   ? Close(display, argv[2])
                       : state ? AddStates(display, argv[2], argc - 3, argv + 3)
                               : PrintClipboard(display);
    XCloseDisplay(display);
    return status;
}
