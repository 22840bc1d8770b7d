#include "gui/look/ScaledPicture.h"

ScaledPicture::ScaledPicture() = default;

ScaledPicture::~ScaledPicture() = default;

const juce::Image& ScaledPicture::scaled (const juce::Image& picture, juce::Rectangle<int> sourceArea, int w, int h)
{
    if (picture != source || sourceArea != area || w != width || h != height)
    {
        source = picture;
        area = sourceArea;
        width = w;
        height = h;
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

void ScaledPicture::draw (juce::Graphics& g, const juce::Image& picture, juce::Rectangle<int> sourceArea,
                          juce::Rectangle<int> target)
{
    if (! g.clipRegionIntersects (target))
        return;

    const auto& image = scaled (picture, sourceArea, target.getWidth(), target.getHeight());

    if (image.isValid())
        g.drawImageAt (image, target.getX(), target.getY());
}
