/*
 * Checks that copyLookAndFeelColours reads the skin that a component reaches through its parent
 * and writes popup-menu colours into a separate look-and-feel. The button colours become the
 * menu's background and text; the skin's popup text and background become the highlighted
 * background and highlighted text; and the header uses the popup text. The second test passes the
 * same look-and-feel as source and target, so every value must be read before any is written.
 */
#include <gtest/gtest.h>

#include "gui/look/CopyLookAndFeelColours.h"

TEST (CopyLookAndFeelColoursTest, MenuTakesTheSkinsButtonColoursAndSwappedPopupColours)
{
    // Four distinct colours, so each expected value shows which source colour it came from.
    juce::LookAndFeel_V4 skin;
    skin.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff000001));
    skin.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff000002));
    skin.setColour (juce::PopupMenu::textColourId, juce::Colour (0xff000003));
    skin.setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xff000004));

    // The browser has no look-and-feel of its own, so the colours can reach it only through its
    // parent.
    juce::Component parent, browser;
    parent.setLookAndFeel (&skin);
    parent.addChildComponent (browser);

    juce::LookAndFeel_V4 own;
    copyLookAndFeelColours (browser, own);

    struct Expect { int id; juce::uint32 argb; };
    const Expect expected[] =
    {
        { juce::TextButton::textColourOffId,               0xff000001 },
        { juce::PopupMenu::backgroundColourId,             0xff000002 },
        { juce::PopupMenu::textColourId,                   0xff000001 },
        { juce::PopupMenu::highlightedBackgroundColourId,  0xff000003 },
        { juce::PopupMenu::highlightedTextColourId,        0xff000004 },
        { juce::PopupMenu::headerTextColourId,             0xff000003 },
    };

    for (const auto& e : expected)
        EXPECT_EQ (own.findColour (e.id).getARGB(), e.argb) << std::hex << e.id;

    // The skin itself is left alone.
    EXPECT_EQ (skin.findColour (juce::PopupMenu::backgroundColourId).getARGB(), 0xff000004u);
    parent.setLookAndFeel (nullptr);
}

TEST (CopyLookAndFeelColoursTest, ReadsBeforeWritingWhenSourceAndTargetAreOne)
{
    juce::LookAndFeel_V4 skin;
    skin.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff000001));
    skin.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff000002));
    skin.setColour (juce::PopupMenu::textColourId, juce::Colour (0xff000003));
    skin.setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xff000004));

    juce::Component browser;
    browser.setLookAndFeel (&skin);
    // Source and target are one object. Had the popup background been overwritten with 0xff000002
    // first, highlighted text would read 2 instead of the expected 4.
    copyLookAndFeelColours (browser, skin);

    EXPECT_EQ (skin.findColour (juce::PopupMenu::highlightedBackgroundColourId).getARGB(), 0xff000003u);
    EXPECT_EQ (skin.findColour (juce::PopupMenu::highlightedTextColourId).getARGB(), 0xff000004u);
    browser.setLookAndFeel (nullptr);
}
