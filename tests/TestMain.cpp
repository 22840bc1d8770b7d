#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include "tests/support/DesktopAtoms.h"

// JUCE needs its message machinery for processors, timers and components.
int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);
    internWindowManagerAtoms();   // before JUCE opens its own display connection
    juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
