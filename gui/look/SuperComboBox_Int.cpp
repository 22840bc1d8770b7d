/*
 * Lays out a caption label and a ComboBox_Int bound to the same integer, either side by side or
 * stacked. The box keeps the 110 x 62 face's proportions, and resized uses captionBeside and
 * showCaption to choose one of three layouts.
 */
#include "gui/look/SuperComboBox_Int.h"

SuperComboBox_Int::SuperComboBox_Int (RelaxedAtomic<int>* boundValueToUse, bool captionBesideToUse)
    : boundValue (boundValueToUse),
      captionBeside (captionBesideToUse)
{
    setBufferedToImage (true);

    captionLabel = std::make_unique<Label_Morvandel> (juce::String());
    addAndMakeVisible (*captionLabel);
    captionLabel->setEditable (false, false, false);
    captionLabel->setJustificationType (captionBeside ? juce::Justification::centredRight
                                                      : juce::Justification::centredTop);

    combo = std::make_unique<ComboBox_Int> (boundValue);
    addAndMakeVisible (*combo);
    combo->setJustificationType (juce::Justification::centred);

    setSize (102, 75);
}

SuperComboBox_Int::~SuperComboBox_Int()
{
    captionLabel.reset();
    combo.reset();
}

void SuperComboBox_Int::paint (juce::Graphics&) {}

void SuperComboBox_Int::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();

    // The design height is 62 for the side-by-side layout and 94 for the stacked one.
    scale = (float) h / (captionBeside ? 62.0f : 94.0f);

    if (captionBeside)
    {
        // The box keeps the face's 110 / 62 width to height, so a height of 62 gives a width of
        // 110.
        const auto boxWidth = (int) ((double) h * 1.774193547);

        if (showCaption)
        {
            const auto captionWidth = w - boxWidth;
            // The caption takes the band from 19% to 79% of the height, beside the box.
            captionLabel->setBounds (0, (int) ((double) h * 0.19), captionWidth, (int) ((double) h * 0.6));
            // The box reaches three design units into the caption's area.
            combo->setBounds (captionWidth - (int) (scale * 3.0f), 0, boxWidth, h);
        }
        else
        {
            // Without a caption the box sits at the left edge, and the rest of the width stays
            // empty.
            combo->setBounds (0, 0, boxWidth, h);
        }

        return;
    }

    // For example, at 102 x 75 the scale is 0.798, so the caption is 30 high.
    captionLabel->setBounds (0, 0, w, (int) (scale * 38.0f));
    // This ratio is 62 / 110, so at width 102 the box is 57 high and sits at y 18.
    const auto boxHeight = (int) ((float) w * 0.5636364f);
    combo->setBounds (0, h - boxHeight, w, boxHeight);
}
