#include "gui/look/CopyLookAndFeelColours.h"

namespace
{
    struct ColourCopy
    {
        int from;
        int to;
    };

    // In this order; the last three read the skin's popup colours, not the ones written above.
    constexpr ColourCopy colourCopies[] =
    {
        { juce::TextButton::textColourOffId,         juce::TextButton::textColourOffId },
        { juce::TextButton::buttonColourId,          juce::PopupMenu::backgroundColourId },
        { juce::TextButton::textColourOffId,         juce::PopupMenu::textColourId },
        { juce::PopupMenu::textColourId,             juce::PopupMenu::highlightedBackgroundColourId },
        { juce::PopupMenu::backgroundColourId,       juce::PopupMenu::highlightedTextColourId },
        { juce::PopupMenu::textColourId,             juce::PopupMenu::headerTextColourId },
    };
}

void copyLookAndFeelColours (juce::Component& browser, juce::LookAndFeel& target)
{
    auto& source = browser.getLookAndFeel();
    juce::Colour colours[std::size (colourCopies)];

    // Everything is read before anything is written, so the copy holds even when the browser
    // already uses the target look-and-feel.
    for (size_t i = 0; i < std::size (colourCopies); ++i)
        colours[i] = source.isColourSpecified (colourCopies[i].from) ? source.findColour (colourCopies[i].from)
                                                                     : juce::Colours::black;

    for (size_t i = 0; i < std::size (colourCopies); ++i)
        target.setColour (colourCopies[i].to, colours[i]);
}
