/*
 * Paints a knob cap as a disc sized from the component's width: a cached drop shadow, a gradient
 * rim, a grain tile and a translucent gradient body, all coloured from the look-and-feel's rotary
 * outline colour.
 */
#include "gui/look/ChickenheadDome.h"
#include "gui/look/ImageTables.h"

ChickenheadDome::ChickenheadDome()
{
    setBufferedToImage (true);
}

ChickenheadDome::~ChickenheadDome() = default;

void ChickenheadDome::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto h = getHeight();

    if (w <= 0 || h <= 0)
        return;

    const auto cx = 0.5f * (float) w;
    const auto cy = 0.5f * (float) h;
    // One unit is 0.9% of the width, so the 71-unit disc spans 63.9% of it; at w = 100, s is 0.9
    // and the disc is 63.9 pixels wide.
    const auto s = 0.009f * (float) w;

    const auto base = getLookAndFeel().findColour (juce::Slider::rotarySliderOutlineColourId);
    // A disabled cap is drawn at half alpha (0x80), whatever alpha the colour itself has.
    const auto alpha = isEnabled() ? base.getAlpha() : (juce::uint8) 0x80;

    // Both corners come from the width, so a tall cap stays at the top of its square.
    const juce::Rectangle<float> area (cx - 35.0f * s, cx - 35.0f * s, 71.0f * s, 71.0f * s);
    juce::Path cap;
    cap.addEllipse (area);

    shadow.draw (g, juce::DropShadow (juce::Colours::black, w / 20, { 0, w / 50 }), cap);

    g.setGradientFill (juce::ColourGradient (base.brighter (0.2f).withAlpha (alpha), { cx, cy - 40.0f * s },
                                             base.darker (0.2f).withAlpha (alpha), { cx, cy + 45.0f * s }, true));
    g.drawEllipse (area, (float) (w / 50));

    const auto& noise = getNoiseTileImage();

    if (noise.isValid())
    {
        g.setTiledImageFill (getNoiseTileScaledTo (w, h), w / 50, (int) ((double) h * 0.11), 1.0f);
        // The grain fills only the inside of the cap path.
        g.fillPath (cap);
    }

    g.setGradientFill (juce::ColourGradient (base.brighter (1.0f).withAlpha ((juce::uint8) 0xb2), { cx, cy - s },
                                             base.darker (1.0f).withAlpha ((juce::uint8) 0xcc), { cx, cy + 25.0f * s }, true));
    g.fillEllipse (area);
}
