#include "gui/editor/PanelTexture.h"

#include "gui/look/ImageTables.h"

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
        scaled = texture.isValid() ? texture.rescaled (width, height) : juce::Image();
    }

    return scaled;
}
