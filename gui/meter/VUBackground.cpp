/*
 * Paints the meter face flat when both face colours match. Otherwise it paints a radial gradient,
 * rendered once into an image at device size and reused until the size or either colour changes.
 */
#include "gui/meter/VUBackground.h"

#include "gui/look/ScaledPicture.h"

VUBackground::VUBackground() = default;

VUBackground::~VUBackground() = default;

void VUBackground::paint (juce::Graphics& g)
{
    const auto inner = getLookAndFeel().findColour (juce::ProgressBar::backgroundColourId);
    const auto outer = getLookAndFeel().findColour (juce::ProgressBar::foregroundColourId);

    if (inner == outer)
    {
        g.fillAll (inner);
        return;
    }

    // Skips a zero-sized face before any image is made.
    if (getWidth() <= 0 || getHeight() <= 0)
        return;

    // Kept at the size the face covers on the device, so a display scale of 2 does not scale it up.
    const auto size = ScaledPicture::physicalSize (g, getLocalBounds());
    const auto w = juce::jmax (1, size.x), h = juce::jmax (1, size.y);

    if (gradient.getWidth() != w || gradient.getHeight() != h || inner != gradientInner || outer != gradientOuter)
    {
        gradientInner = inner;
        gradientOuter = outer;
        gradient = juce::Image (juce::Image::ARGB, w, h, true);

        juce::Graphics offscreen (gradient);
        // Maps component units onto the image's device pixels, so the gradient and the fill below
        // are given in component coordinates.
        offscreen.addTransform (juce::AffineTransform::scale ((float) gradient.getWidth() / (float) getWidth(),
                                                              (float) gradient.getHeight() / (float) getHeight()));
        const auto halfWidth = (float) (getWidth() / 2);
        const auto height = (float) getHeight();
        // The gradient is centred on the middle of the bottom edge and reaches the outer colour at
        // a radius equal to the height.
        offscreen.setGradientFill (juce::ColourGradient (inner, halfWidth, height, outer, halfWidth, 2.0f * height, true));
        offscreen.fillRect (getLocalBounds());
    }

    ScaledPicture::drawAtPhysicalSize (g, gradient, getLocalBounds());
}
