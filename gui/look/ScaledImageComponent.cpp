/*
 * Paints an image component through a ScaledPicture, which may be shared, when the placed image
 * sits on whole pixels. Otherwise it paints as juce::ImageComponent does.
 */
#include "gui/look/ScaledImageComponent.h"

#include <cmath>

ScaledImageComponent::ScaledImageComponent (const juce::String& name)
    : juce::ImageComponent (name),
      kept (std::make_shared<ScaledPicture>())
{
}

// This holder may already hold a copy made for another component, and it is then reused while
// picture and size match.
ScaledImageComponent::ScaledImageComponent (std::shared_ptr<ScaledPicture> sharedCopy)
    : kept (std::move (sharedCopy))
{
    jassert (kept != nullptr);
}

ScaledImageComponent::~ScaledImageComponent() = default;

void ScaledImageComponent::paint (juce::Graphics& g)
{
    const auto& picture = getImage();

    if (! picture.isValid())
        return;

    // The image's rectangle after the placement fits it into the component, in float coordinates.
    const auto placed = getImagePlacement().appliedTo (picture.getBounds().toFloat(), getLocalBounds().toFloat());
    const auto onWholePixel = [] (float v) { return std::abs (v - std::round (v)) < 0.01f; };

    // A placement that falls between pixels (beyond the float error of fitting) is drawn as the
    // image component draws it.
    if (! (onWholePixel (placed.getX()) && onWholePixel (placed.getY())
           && onWholePixel (placed.getRight()) && onWholePixel (placed.getBottom())))
    {
        juce::ImageComponent::paint (g);
        return;
    }

    // Rounds edges that lie within 0.01 of whole pixels. For example, a right edge of 119.996
    // becomes 120.
    const auto target = juce::Rectangle<int>::leftTopRightBottom (juce::roundToInt (placed.getX()), juce::roundToInt (placed.getY()),
                                                                  juce::roundToInt (placed.getRight()), juce::roundToInt (placed.getBottom()));
    g.setOpacity (1.0f);
    kept->draw (g, picture, picture.getBounds(), target);
}
