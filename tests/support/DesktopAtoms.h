#pragma once

/**
    Makes the window-manager atoms exist on the test display.

    JUCE looks these atoms up only if they already exist; on a bare X server with no window
    manager they do not, and putting a window on the desktop then fails with BadAtom. The atoms
    are interned on a connection of our own that stays open until the process ends, because the
    server forgets atoms once its last client disconnects.

    Call once, before the first window goes on the desktop. Does nothing without a display.
*/
void internWindowManagerAtoms();
