/*
 * Draws a component's drop shadow as juce::DropShadowEffect does, but keeps the blurred result.
 * applyEffect scales the shadow and compares both the shadow and the source picture with the last
 * ones rendered. It blurs again only when either differs.
 */
#include "gui/look/CachedDropShadowEffect.h"

#include "gui/look/CachedPathShadow.h"

#include <cstring>

CachedDropShadowEffect::CachedDropShadowEffect() = default;

CachedDropShadowEffect::~CachedDropShadowEffect() = default;

void CachedDropShadowEffect::setShadowProperties (const juce::DropShadow& newShadow)
{
    shadow = newShadow;
}

bool CachedDropShadowEffect::matchesLastSource (const juce::Image& source) const
{
    // A first call, or a change of size or pixel format, counts as a new picture without any pixel
    // comparison.
    if (! lastSource.isValid() || lastSource.getBounds() != source.getBounds() || lastSource.getFormat() != source.getFormat())
        return false;

    const juce::Image::BitmapData a (lastSource, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData b (source, juce::Image::BitmapData::readOnly);
    // Only the pixel bytes of each line are compared, not any padding a wider line stride may
    // hold.
    const auto rowBytes = (size_t) (a.width * a.pixelStride);

    for (int y = 0; y < a.height; ++y)
        if (std::memcmp (a.getLinePointer (y), b.getLinePointer (y), rowBytes) != 0)
            return false;

    return true;
}

void CachedDropShadowEffect::applyEffect (juce::Image& image, juce::Graphics& g, float scaleFactor, float alpha)
{
    // The shadow as juce::DropShadowEffect scales it.
    juce::DropShadow s (shadow);
    // Example: a radius of 6 and an offset of 2 at scale factor 1.5 become 9 and 3.
    s.radius = juce::roundToInt ((float) s.radius * scaleFactor);
    s.colour = s.colour.withMultipliedAlpha (alpha);
    s.offset.x = juce::roundToInt ((float) s.offset.x * scaleFactor);
    s.offset.y = juce::roundToInt ((float) s.offset.y * scaleFactor);

    const auto sameShadow = CachedPathShadow::sameShadow (s, renderedShadow);

    if (! sameShadow || ! matchesLastSource (image))
    {
        renderedShadow = s;
        lastSource = image.createCopy();
        renderedImage = juce::Image (juce::Image::ARGB, image.getWidth(), image.getHeight(), true);

        // Drawn onto transparent pixels, the shadow blends later exactly as it would have blended directly.
        juce::Graphics offscreen (renderedImage);
        // Shifting the origin by minus the offset renders the shadow at the image origin, so
        // renderedImage is later drawn at the kept offset.
        offscreen.setOrigin (-s.offset);
        s.drawForImage (offscreen, image);
    }

    // Opaque black draws the ARGB shadow image in its own colours; the colour and opacity are then
    // set for the picture drawn on top.
    g.setColour (juce::Colours::black);
    g.drawImageAt (renderedImage, renderedShadow.offset.x, renderedShadow.offset.y);
    g.setColour (s.colour);
    g.setOpacity (alpha);
    g.drawImageAt (image, 0, 0);
}
