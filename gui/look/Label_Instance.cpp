/*
 * Paints the instance-name label itself: an optional background, the text sized to the label's
 * height and a one-pixel frame, each faded while disabled. The constructor makes it centred,
 * buffered to an image and set in the first embedded typeface.
 */
#include "gui/look/Label_Instance.h"
#include "processor/Typefaces.h"

Label_Instance::Label_Instance (SharedString* boundStringToUse)
    : Label_String (boundStringToUse)
{
    setBufferedToImage (true);
    setJustificationType (juce::Justification::centred);
    setFont (juce::Font (embeddedTypeface1()));
}

Label_Instance::~Label_Instance() = default;

void Label_Instance::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto enabled = isEnabled();

    const auto background = findColour (juce::Label::backgroundColourId);

    // Only a background with some alpha is filled; while disabled it is drawn at alpha 0x80
    // whatever its own alpha.
    if (background.getAlpha() != 0)
    {
        g.setColour (enabled ? background : background.withAlpha ((juce::uint8) 0x80));
        g.fillRect (0, 0, w, h);
    }

    const auto outline = findColour (juce::Label::outlineColourId);

    // While editing, the text is the editor's to draw; only the frame colour is set, and only when
    // enabled.
    if (isBeingEdited())
    {
        if (enabled)
            g.setColour (outline);
    }
    else
    {
        const auto a = enabled ? 1.0f : 0.5f;
        auto scaledAlpha = [a] (juce::Colour c)
        {
            // Scales the colour's own alpha: text at alpha 200 becomes 100 while disabled; jmin
            // keeps it within a byte.
            return c.withAlpha ((juce::uint8) juce::jmin (255, juce::roundToInt ((float) c.getAlpha() * a)));
        };

        auto textFont = getFont();
        textFont.setHeight (0.8f * (float) h);
        g.setFont (textFont);
        g.setColour (scaledAlpha (findColour (juce::Label::textColourId)));

        // The text area is shifted one pixel up and left inside the border.
        const auto area = getBorderSize().subtractedFrom (juce::Rectangle<int> (0, 0, w, h)).translated (-1, -1);
        // Line count is how many font heights fit, at least 1: a 30 pixel label with no border
        // gets a 24 pixel font and one line.
        g.drawFittedText (getText(), area, getJustificationType(),
                          juce::jmax (1, (int) ((float) area.getHeight() / textFont.getHeight())),
                          getMinimumHorizontalScale());

        g.setColour (scaledAlpha (outline));
    }

    g.drawRect (0, 0, w, h, 1);
}
