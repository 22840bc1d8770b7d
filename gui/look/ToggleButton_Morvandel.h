#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The house toggle button: clicking toggles it, and it never takes the keyboard focus. */
class ToggleButton_Morvandel : public juce::ToggleButton
{
public:
    /** Creates the toggle with buttonName as its name and text. */
    explicit ToggleButton_Morvandel (const juce::String& buttonName);

    /** Destructor. */
    ~ToggleButton_Morvandel() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ToggleButton_Morvandel)
};
