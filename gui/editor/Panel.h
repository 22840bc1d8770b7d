#pragma once

#include <memory>

#include <juce_gui_basics/juce_gui_basics.h>

#include "gui/editor/DynEqComponent.h"
#include "gui/editor/FiltersComponent.h"
#include "gui/editor/MonoMakerComponent.h"
#include "gui/editor/SkinLookAndFeelSet.h"
#include "gui/look/LookAndFeelPanel.h"

class Processor;

/** The eight panel look-and-feels, one per skin. */
using PanelLookAndFeels = SkinLookAndFeelSet<LookAndFeelPanel0, LookAndFeelPanel1, LookAndFeelPanel2, LookAndFeelPanel3,
                                             LookAndFeelPanel4, LookAndFeelPanel5, LookAndFeelPanel6, LookAndFeelPanel7>;

/**
    The fold-out lower part of the window: the filter, dynamic EQ and mono maker sections
    side by side, with separator pictures between them.

    It lays the sections out by the GUI scale and the view, paints its own background (a
    texture in skin 4) and every 100 ms shows the mono maker only where it applies: in the
    dual view, or for a stereo signal that is not forced to mono.
*/
class Panel : public juce::Component,
              public juce::Timer
{
public:
    /** Builds the panel and its sections; scale points at the window's GUI scale factor. */
    Panel (Processor* processor, float* scale);

    /** Deletes the children before dropping the look-and-feel they use. */
    ~Panel() override;

    /** The background in the panel look-and-feel's colour, with texture and edge shading in skin 4. */
    void paint (juce::Graphics& g) override;

    /** Places the sections and separators for the scale and view. */
    void resized() override;

    /** Shows or hides the mono maker section when the view asks for it. */
    void timerCallback() override;

    /** Applies a skin: installs its panel look-and-feel, then gives the sections' knobs,
        glass buttons and gain-reduction display the skin and the separators their picture
        (skins 0 to 3) or none. An index outside 0..7 gives the nearest skin. */
    void setSkin (int skin);

    /** The processor; not owned. */
    Processor* const processor;

    /** The window's GUI scale factor; not owned, read at every use. */
    float* const scale;

    /** Filters, left. */
    std::unique_ptr<FiltersComponent> filtersSection;

    /** Dynamic EQ, middle. */
    std::unique_ptr<DynEqComponent> dynEqSection;

    /** Mono maker, right; hidden where it does not apply. */
    std::unique_ptr<MonoMakerComponent> monoMakerSection;

    /** Separator right of the filters. */
    std::unique_ptr<juce::ImageComponent> separator1;

    /** Separator right of the dynamic EQ; shown and hidden with the mono maker. */
    std::unique_ptr<juce::ImageComponent> separator2;

    /** One look-and-feel per skin; setSkin installs the current one. */
    PanelLookAndFeels lookAndFeelPanels;

private:
    int px (float designPixels) const;
    bool monoMakerApplies() const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Panel)
};
