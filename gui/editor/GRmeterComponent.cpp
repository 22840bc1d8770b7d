/*
 * Drives the gain-reduction column. Each timer tick turns the followed linear gain into dB, and
 * ledOpacity maps that reduction to an opacity for each lit LED image, which sits over its unlit
 * twin. setSkin swaps the images between glass pictures and drawn discs, and resized stacks
 * captions and LEDs in rows.
 */
#include "gui/editor/GRmeterComponent.h"

#include "gui/look/ImageTables.h"
#include "gui/look/WindowIndex.h"

#include <cmath>

namespace
{
    struct Band
    {
        double lower, upper;
    };

    // LED k lights across its band of reduction in dB; its caption is the band's upper edge.
    constexpr Band bands[GRmeterComponent::numLeds] = { { 0.0, 1.5 }, { 1.5, 3.0 }, { 3.0, 6.0 }, { 6.0, 12.0 }, { 12.0, 24.0 } };
    const char* const captions[GRmeterComponent::numLeds] = { "1.5", "3", "6", "12", "24" };

    // The reduction is -20·log10 (g), computed as -decibelsPerNeper · ln (g). For example, g = 0.5
    // gives ln 0.5 = -0.693, which is 6.02 dB of reduction.
    constexpr double decibelsPerNeper = 8.685889638065037;   // 20 / ln 10
    constexpr int ledPictureKind = 1;                          // the round 40 x 40 pictures
    constexpr int discImageSize = 20;

    // A transparent 20 x 20 image with a 16-pixel filled circle, inset 2 pixels on every side.
    juce::Image makeDisc (juce::Colour colour)
    {
        juce::Image disc (juce::Image::ARGB, discImageSize, discImageSize, true);
        juce::Graphics g (disc);
        g.setColour (colour);
        g.fillEllipse (2.0f, 2.0f, 16.0f, 16.0f);
        return disc;
    }
}

GRmeterComponent::GRmeterComponent (const RelaxedAtomic<double>* gainToFollow)
    : gain (gainToFollow)
{
    // The column caches its drawing in an image, so a tick that changes no alpha costs no redraw
    // of the labels.
    setBufferedToImage (true);

    for (int k = 0; k < numLeds; ++k)
        labelsDb[(size_t) k] = std::make_unique<Label_Morvandel> (captions[k]);

    for (size_t k = 0; k < (size_t) numLeds; ++k)
    {
        addAndMakeVisible (*labelsDb[k]);
        labelsDb[k]->setEditable (false, false, false);

        ledsUnlit[k] = std::make_unique<juce::ImageComponent> (juce::String());
        addAndMakeVisible (*ledsUnlit[k]);

        ledsLit[k] = std::make_unique<juce::ImageComponent> (juce::String());
        addAndMakeVisible (*ledsLit[k]);
    }

    setSkin (0);
    setSize (100, 145);
    // Polling starts at once; the destructor stops it before the LED components go.
    startTimer (83);
}

GRmeterComponent::~GRmeterComponent()
{
    stopTimer();
}

void GRmeterComponent::setSkin (int skin)
{
    const auto s = WindowIndex::skin (skin);

    if (s <= 3)
    {
        // Clearing the flag makes a later switch back to discs redraw them, even in the same
        // colours.
        showingDiscs = false;

        for (size_t k = 0; k < (size_t) numLeds; ++k)
        {
            ledsLit[k]->setImage (getGlassButtonOnImage (s, ledPictureKind));
            ledsUnlit[k]->setImage (getGlassButtonOffImage (s, ledPictureKind));
        }

        return;
    }

    // The colours come from the look-and-feel this component inherits, so a call made before it
    // has a parent sees only the default look-and-feel.
    const auto& skinLook = getLookAndFeel();
    const auto litColour = skinLook.findColour (juce::TextButton::buttonOnColourId);
    const auto unlitColour = skinLook.findColour (juce::TextButton::buttonColourId);

    // The same colours again would only draw the same discs.
    if (showingDiscs && litColour == discLitColour && unlitColour == discUnlitColour)
        return;

    showingDiscs = true;
    discLitColour = litColour;
    discUnlitColour = unlitColour;

    const auto lit = makeDisc (litColour);
    const auto unlit = makeDisc (unlitColour);

    for (size_t k = 0; k < (size_t) numLeds; ++k)
    {
        ledsLit[k]->setImage (lit);
        ledsUnlit[k]->setImage (unlit);
    }
}

void GRmeterComponent::resized()
{
    const auto W = getWidth();
    const auto H = getHeight();

    // At the default 100 x 145 size, rows are 145 / 5.7 = 25 high and LEDs are 100 / 4 = 25
    // square. Captions are 59 + 25 = 84 wide, starting at x 16, and LEDs start at x 20.
    const auto rowHeight = (int) ((double) H / 5.7);
    const auto labelWidth = (int) (0.413793103 * (double) H) + (int) (((float) W / 100.0f) * 25.0f);
    const auto labelTop = (int) (0.07f * (float) H);
    const auto ledX = (int) (0.2f * (float) W);
    const auto ledSize = W / 4;
    const auto ledTop = (int) (0.065f * (float) H);

    for (int k = 0; k < numLeds; ++k)
    {
        labelsDb[(size_t) k]->setBounds (W - labelWidth, labelTop + k * rowHeight, labelWidth, rowHeight);
        ledsUnlit[(size_t) k]->setBounds (ledX, ledTop + k * ledSize, ledSize, ledSize);
        ledsLit[(size_t) k]->setBounds (ledX, ledTop + k * ledSize, ledSize, ledSize);
    }
}

double GRmeterComponent::ledOpacity (int led, double reductionDb) noexcept
{
    // The clamp keeps the reduction within 0..24 dB. NaN fails both tests and stays NaN.
    auto r = reductionDb;

    if (r < 0.0)  r = 0.0;
    if (r > 24.0) r = 24.0;

    // A boundary value belongs to the lower band; NaN belongs to none.
    int band = -1;

    // For example, 4.5 dB falls in band 2 (3 to 6 dB). LEDs 0 and 1 return 1, LED 2 returns (4.5 -
    // 3) / 3 = 0.5, and LEDs 3 and 4 return 0. Exactly 3.0 dB lands in band 1, so LED 1 is full
    // and LED 2 dark.
    if (r <= bands[0].upper)
        band = 0;
    else
        for (int k = 1; k < numLeds; ++k)
            if (bands[k].lower < r && r <= bands[k].upper)
                band = k;

    if (band < 0)
        return -1.0;

    if (led < band)
        return 1.0;

    if (led > band)
        return 0.0;

    const auto& b = bands[band];
    return juce::jlimit (0.0, 1.0, (r - b.lower) / (b.upper - b.lower));
}

void GRmeterComponent::timerCallback()
{
    if (! isEnabled())
    {
        // Only the lit layer goes dark, so the unlit LEDs stay visible.
        for (auto& led : ledsLit)
            led->setAlpha (0.0f);

        return;
    }

    // A gain of 0 gives an infinite reduction, which clamps to 24 and fills every LED. The sign of
    // the gain is ignored. A gain above 1 gives a negative reduction, clamped to 0, so every LED
    // is dark.
    const auto reduction = -decibelsPerNeper * std::log (std::abs (gain->get()));

    for (int k = 0; k < numLeds; ++k)
    {
        const auto opacity = ledOpacity (k, reduction);

        // A negative opacity depends only on the reduction, so the first LED returns it exactly
        // when all would. Every LED then keeps its last alpha.
        if (opacity < 0.0)
            return;

        // setAlpha works in 8 bits (rounded, halves to even) and repaints only on a change.
        ledsLit[(size_t) k]->setAlpha ((float) opacity);
    }
}
