#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class Processor;

/**
    The advanced meter settings page (450 x 330), shown in the modal "Meter Settings" dialog
    that the left meter's top bar opens. Its "close" button ends the dialog holding it.
*/
class MeterSettingsComponent : public juce::Component
{
public:
    /** Builds the page for a processor that outlives it. */
    explicit MeterSettingsComponent (Processor* processor);

    /** Destructor. */
    ~MeterSettingsComponent() override;

    /** Places the close button. */
    void resized() override;

    /** Opens the page in a new modal dialog, centred, and returns the dialog (which owns the page). */
    static juce::DialogWindow* launch (Processor* processor);

    Processor* processor;           ///< not owned
    juce::TextButton closeButton;   ///< "close": ends the enclosing dialog with result 0

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MeterSettingsComponent)
};
