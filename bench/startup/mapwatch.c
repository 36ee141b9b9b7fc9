/* Starts a program and reports, in microseconds, the time from exec to the
 * first top-level window being mapped, and the program's peak resident memory.
 * Usage: mapwatch PROGRAM [ARGS...]  (DISPLAY must name a running X server)
 * Prints: "<microseconds> <peak KiB>"; the program is ended once mapped. */
#include <X11/Xlib.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_us(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e6 + ts.tv_nsec / 1e3;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display* dpy = XOpenDisplay(NULL);
    if (dpy == NULL) {
        fprintf(stderr, "mapwatch: cannot open display\n");
        return 2;
    }
    Window root = DefaultRootWindow(dpy);
    /* Without a window manager a top-level window is a child of the root:
     * its mapping shows as a MapNotify on the root's substructure. */
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    double start = now_us();
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    double mapped = -1;
    while (mapped < 0) {
        XEvent ev;
        XNextEvent(dpy, &ev);
        if (ev.type == MapNotify && ev.xmap.event == root && !ev.xmap.override_redirect) {
            mapped = now_us();
        }
    }
    /* Let it settle briefly so the peak memory includes the first paint. */
    usleep(200000);
    kill(pid, SIGTERM);
    int status;
    struct rusage ru;
    wait4(pid, &status, 0, &ru);
    printf("%.0f %ld\n", mapped - start, ru.ru_maxrss);
    XCloseDisplay(dpy);
    return 0;
}
