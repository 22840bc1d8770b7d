#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/**
    The house text button: toggles on every click and never takes the keyboard focus.

    The look-and-feel's drawButtonBackground and drawButtonText paint it.
*/
class TextButton_Morvandel : public juce::TextButton
{
public:
    /** Creates the button; buttonName is both its component name and its text. */
    explicit TextButton_Morvandel (const juce::String& buttonName);

    /** Destructor. */
    ~TextButton_Morvandel() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TextButton_Morvandel)
};
