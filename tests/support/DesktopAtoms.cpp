/*
 * Interns the window-manager atoms once, on a display connection left open for the process, so
 * they persist on the server.
 */
#include "tests/support/DesktopAtoms.h"

#include <X11/Xlib.h>

void internWindowManagerAtoms()
{
    static Display* const display = [] { return XOpenDisplay (nullptr); }();   // kept open on purpose

    if (display == nullptr)
        return;

    // Set before the interning, so every later call returns at once.
    static bool done = false;

    if (done)
        return;

    done = true;

    const char* names[] = { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "WM_CHANGE_STATE", "WM_STATE",
                            "_NET_WM_PING", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN", "_NET_WM_WINDOW_TYPE",
                            "_NET_WM_WINDOW_TYPE_NORMAL", "_NET_WM_WINDOW_TYPE_COMBO", "_NET_WM_ALLOWED_ACTIONS" };

    for (auto* name : names)
        XInternAtom (display, name, False);

    // Waits until the server has created the atoms.
    XSync (display, False);
}
