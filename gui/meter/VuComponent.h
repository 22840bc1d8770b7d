#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "gui/look/GlassButton.h"
#include "gui/look/Label_Morvandel.h"
#include "gui/meter/LookAndFeelVU.h"
#include "gui/meter/VUBackground.h"
#include "gui/meter/VUmeterComponentScaleOnly.h"

class Processor;

/**
    A meter unit: everything of one meter that does not move with the signal.

    It holds the face, the two scale layers of the current meter type, the "Morvandel" logo
    (shown only in the meters-only view with everything else hidden) and, on the left unit,
    two glass buttons that only show the faces of the top bar's settings and contrast areas.
    Its own look-and-feel carries the meter colours, so setSkin recolours the whole unit.
    A 100 ms timer follows the contrast and RMS settings and the meters-only visibility.
    Everything is laid out from the unit's width alone (594 x 296 design pixels).
*/
class VuComponent : public juce::Component,
                    public juce::Timer
{
public:
    /** Builds the unit of a side (0 left, 1 right) for a processor that outlives it. */
    VuComponent (Processor* processor, int side);

    /** Detaches the look-and-feels, then deletes the children. */
    ~VuComponent() override;

    /** Lays out face, logo, scales and buttons from the width. */
    void resized() override;

    /** Follows the logo visibility, the contrast, the RMS settings and the button visibility. */
    void timerCallback() override;

    /** Applies the colours of a skin (held to 0..7) and the current contrast setting to the whole unit. */
    void setSkin (int skin);

    //==============================================================================
    Processor* processor;                     ///< not owned
    int side;                                 ///< 0 left, 1 right
    float unitScale = 1.0f;                   ///< width / 594
    bool lastContrast = false;                ///< "VUcontrast" as last applied
    std::unique_ptr<VUBackground> background;
    std::unique_ptr<Label_Morvandel> logoLabel;
    std::unique_ptr<GlassButton> settingsButton;   ///< left unit only
    std::unique_ptr<GlassButton> contrastButton;   ///< left unit only
    std::unique_ptr<VUmeterComponentScaleOnly> scaleHolder;
    LookAndFeelVU lookAndFeelVU;
    juce::LookAndFeel_V3 labelLookAndFeel;

private:
    bool isOn (int settingIndex) const;
    int rounded (int settingIndex) const;
    std::unique_ptr<GlassButton> makeFaceButton (const juce::String& tooltip, int icon);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VuComponent)
};
