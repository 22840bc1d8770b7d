#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/**
    The house label: centred, buffered to an image and editable on a single or double click.

    Callers that want a plain caption switch editing off with setEditable (false, false, false).
    Drawing and editing are left to juce::Label and the current look-and-feel.
*/
class Label_Morvandel : public juce::Label
{
public:
    /** Creates a label showing labelText; componentName becomes the component's name. */
    explicit Label_Morvandel (const juce::String& labelText, const juce::String& componentName = {});

    /** Destructor. */
    ~Label_Morvandel() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Label_Morvandel)
};
