/*
 * Keeps one scaled copy of a picture's source area at the device size of its target. Each draw
 * remakes the copy only when the picture, area or size changed. Then it lays the copy into the
 * target so that its pixels land one to one on the device's.
 */
#include "gui/look/ScaledPicture.h"

ScaledPicture::ScaledPicture() = default;

ScaledPicture::~ScaledPicture() = default;

const juce::Image& ScaledPicture::scaled (const juce::Image& picture, juce::Rectangle<int> sourceArea, int w, int h)
{
    // All four must match the last call for the cached copy to be reused. Any difference replaces
    // the stored key even when no copy can be made.
    if (picture != source || sourceArea != area || w != width || h != height)
    {
        source = picture;
        area = sourceArea;
        width = w;
        height = h;
        // Clearing the copy first means an invalid picture, an area off the picture or a zero size
        // returns an invalid image.
        copy = {};

        const auto clipped = picture.getBounds().getIntersection (sourceArea);

        if (picture.isValid() && ! clipped.isEmpty() && w > 0 && h > 0)
        {
            // What drawImage would lay onto transparent pixels: the same clipped source and scale.
            copy = juce::Image (juce::Image::ARGB, w, h, true);
            juce::Graphics g (copy);
            g.drawImageTransformed (picture.getClippedImage (sourceArea),
                                    juce::AffineTransform::scale ((float) w / (float) sourceArea.getWidth(),
                                                                  (float) h / (float) sourceArea.getHeight()));
        }
    }

    return copy;
}

juce::Point<int> ScaledPicture::physicalSize (const juce::Graphics& g, juce::Rectangle<int> target)
{
    // For example, a 60 x 40 target at a physical scale of 2 gives 120 x 80.
    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    return { juce::roundToInt ((float) target.getWidth() * scale), juce::roundToInt ((float) target.getHeight() * scale) };
}

void ScaledPicture::drawAtPhysicalSize (juce::Graphics& g, const juce::Image& image, juce::Rectangle<int> target)
{
    // At a display scale of 1 this is a plain copy; at 2 the context's doubling cancels the halving.
    g.drawImageTransformed (image, juce::AffineTransform::scale ((float) target.getWidth() / (float) image.getWidth(),
                                                                 (float) target.getHeight() / (float) image.getHeight())
                                       .translated ((float) target.getX(), (float) target.getY()));
}

void ScaledPicture::draw (juce::Graphics& g, const juce::Image& picture, juce::Rectangle<int> sourceArea,
                          juce::Rectangle<int> target)
{
    // Skips making a copy for a target that nothing of the clip would show.
    if (! g.clipRegionIntersects (target))
        return;

    const auto size = physicalSize (g, target);
    const auto& image = scaled (picture, sourceArea, size.x, size.y);

    if (image.isValid())
        drawAtPhysicalSize (g, image, target);
}
