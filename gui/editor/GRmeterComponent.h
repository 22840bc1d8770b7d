#pragma once

#include <array>
#include <memory>

#include <juce_gui_basics/juce_gui_basics.h>

#include "gui/look/Label_Morvandel.h"
#include "processor/RelaxedAtomic.h"

/**
    The dynamic EQ's gain-reduction display: five LEDs in a column, labelled "1.5", "3",
    "6", "12" and "24" dB, each lighting gradually across its own band of reduction.

    It polls the band's linear gain every 83 ms and paints nothing itself: the lit LED of
    each row is an image over the unlit one, and only its opacity changes. While disabled
    (the dynamic EQ is off) every lit LED is dark.
*/
class GRmeterComponent : public juce::Component,
                         private juce::Timer
{
public:
    /** Number of LEDs. */
    static constexpr int numLeds = 5;

    /** Shows the gain behind gainToFollow (read, never written); starts at skin 0, 100 x 145. */
    explicit GRmeterComponent (const RelaxedAtomic<double>* gainToFollow);

    /** Destructor. */
    ~GRmeterComponent() override;

    /** Installs the LED images of a skin: the round glass pictures in skins 0 to 3, drawn
        discs in the button colours of the inherited look-and-feel in skins 4 to 7. */
    void setSkin (int skin);

    /** Lays the labels and LEDs out in rows. */
    void resized() override;

    /** The 83 ms poll: sets the lit LEDs' opacity from the gain. */
    void timerCallback() override;

    /** The opacity of a lit LED for a gain reduction in dB (0 dark, 1 fully lit); a reduction
        that is not a number gives a negative value, meaning "leave the LED as it is". */
    static double ledOpacity (int led, double reductionDb) noexcept;

    /** The band's linear gain; not owned. */
    const RelaxedAtomic<double>* const gain;

    /** The captions "1.5" ... "24", top to bottom. */
    std::array<std::unique_ptr<Label_Morvandel>, numLeds> labelsDb;

    /** The unlit LEDs, under the lit ones. */
    std::array<std::unique_ptr<juce::ImageComponent>, numLeds> ledsUnlit;

    /** The lit LEDs, whose opacity shows the reduction. */
    std::array<std::unique_ptr<juce::ImageComponent>, numLeds> ledsLit;

private:
    // Colours of the discs the LEDs show now; none while they show pictures.
    juce::Colour discLitColour, discUnlitColour;
    bool showingDiscs = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GRmeterComponent)
};
