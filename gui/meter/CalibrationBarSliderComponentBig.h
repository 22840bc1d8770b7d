#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "gui/look/Label_Morvandel.h"
#include "gui/meter/CalibrationBarSliderComponent.h"

/**
    The calibration frame of the main window: the caption "CAL" on top and the reference-level
    bar anchored to the bottom edge, its height following the width (112 x 94 design pixels).
*/
class CalibrationBarSliderComponentBig : public juce::Component
{
public:
    /** Builds the frame and its bar for a processor that outlives it. */
    explicit CalibrationBarSliderComponentBig (Processor* processor);

    /** Deletes the caption, then the bar. */
    ~CalibrationBarSliderComponentBig() override;

    /** Caption 38/94 of the height on top; bar 0.5636 of the width high at the bottom. */
    void resized() override;

    /** Set by an owner that places the frame beside, not above, its neighbours; read by its layout. */
    bool sideBySide = false;

    std::unique_ptr<Label_Morvandel> caption;               ///< "CAL"
    std::unique_ptr<CalibrationBarSliderComponent> bar;     ///< the slider bar

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CalibrationBarSliderComponentBig)
};
