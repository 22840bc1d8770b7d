#include "gui/editor/PanelTexture.h"

#include "gui/look/ImageTables.h"

#include <cmath>

namespace
{
    // juce::Image::rescaled leaves an opaque image's memory as it was, and the edges of the scaled
    // drawing blend with it; starting from a cleared image makes the tile the same on every run.
    juce::Image rescaledIntoClearedImage (const juce::Image& source, int width, int height)
    {
        if (source.getWidth() == width && source.getHeight() == height)
            return source;

        juce::Image result (source.getFormat(), width, height, true, *source.getPixelData()->createType());
        juce::Graphics g (result);
        g.setImageResamplingQuality (juce::Graphics::mediumResamplingQuality);
        g.drawImageTransformed (source, juce::AffineTransform::scale ((float) width / (float) source.getWidth(),
                                                                      (float) height / (float) source.getHeight()));
        return result;
    }
}

const juce::Image& getScaledPanelTexture (float scale)
{
    static juce::Image scaled;

    const auto width = (int) (1000.0f * scale);
    const auto height = (int) (500.0f * scale);

    if (width <= 0 || height <= 0)
    {
        static const juce::Image none;
        return none;
    }

    if (scaled.getWidth() != width || scaled.getHeight() != height)
    {
        const auto texture = getPanelTextureImage();
        scaled = texture.isValid() ? rescaledIntoClearedImage (texture, width, height) : juce::Image();
    }

    return scaled;
}

void fillWithPanelTexture (juce::Graphics& g, const juce::Path& area, float scale, float opacity)
{
    const auto& texture = getScaledPanelTexture (scale);

    if (! texture.isValid())
        return;

    juce::Graphics::ScopedSaveState state (g);

    // At another display scale the renderer scales the tile itself, and only its own tiled fill
    // blends across the tiles' edges as the direct drawing does.
    if (g.getInternalContext().getPhysicalPixelScaleFactor() != 1.0f)
    {
        g.setTiledImageFill (texture, 0, 0, opacity);
        g.fillPath (area);
        return;
    }

    if (! g.reduceClipRegion (area))
        return;

    const auto bounds = g.getClipBounds();
    const auto tw = texture.getWidth();
    const auto th = texture.getHeight();
    const auto firstX = tw * (int) std::floor ((double) bounds.getX() / tw);
    const auto firstY = th * (int) std::floor ((double) bounds.getY() / th);

    g.setOpacity (opacity);

    for (auto y = firstY; y < bounds.getBottom(); y += th)
        for (auto x = firstX; x < bounds.getRight(); x += tw)
            g.drawImageAt (texture, x, y);
}
