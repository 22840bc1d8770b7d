/*
 * Picks the four meter colours for a skin and contrast from the processor's colour tables. It then
 * writes them into a look-and-feel's colour ids, where the meter painters read them back.
 */
#include "gui/meter/MeterColourSet.h"

#include "gui/look/WindowIndex.h"
#include "processor/MeterColours.h"

MeterColourSet MeterColourSet::forSkin (int skin, bool contrast) noexcept
{
    // Selects row 1 of each table for contrast, row 0 otherwise.
    const auto k = contrast ? 1 : 0;
    const auto s = WindowIndex::skin (skin);
    return { meterInkColours[k][s], meterRedColours[k][s], meterFaceColours[k][s], meterFaceOuterColours[k][s] };
}

void MeterColourSet::applyTo (juce::LookAndFeel& lookAndFeel) const
{
    // face and faceOuter ride on the ProgressBar ids, and redZone on Label's editing-text id,
    // which MeterScales reads as its red colour.
    lookAndFeel.setColour (juce::ProgressBar::backgroundColourId, face);
    lookAndFeel.setColour (juce::ProgressBar::foregroundColourId, faceOuter);
    lookAndFeel.setColour (juce::Label::textColourId, ink);
    lookAndFeel.setColour (juce::Label::textWhenEditingColourId, redZone);
    // Button texts follow whatever label text colour is now in force.
    lookAndFeel.setColour (juce::TextButton::textColourOffId, lookAndFeel.findColour (juce::Label::textColourId));
    lookAndFeel.setColour (juce::TextButton::textColourOnId, lookAndFeel.findColour (juce::Label::textColourId));
    // Both button fills are fully transparent.
    lookAndFeel.setColour (juce::TextButton::buttonColourId, juce::Colour (0x00000000));
    lookAndFeel.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0x00000000));
}
