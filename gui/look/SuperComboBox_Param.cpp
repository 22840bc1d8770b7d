/*
 * Lays out a choice-parameter combo box with an optional caption, scaled from a 112 x 94 design.
 * The constructor builds both children. resized then places them by the caption text and the two
 * flags. An empty caption gives the box the whole area and leaves scale unchanged.
 */
#include "gui/look/SuperComboBox_Param.h"

SuperComboBox_Param::SuperComboBox_Param (juce::AudioParameterChoice* parameterToUse,
                                          bool captionBesideToUse, bool captionAfterComboToUse)
    : parameter (parameterToUse),
      captionBeside (captionBesideToUse),
      captionAfterCombo (captionAfterComboToUse)
{
    setBufferedToImage (true);

    captionLabel = std::make_unique<Label_Morvandel> (parameter->getName (256));
    addAndMakeVisible (*captionLabel);
    captionLabel->setEditable (false, false, false);
    // Above the box the caption is centred at the top. Beside it, it leans toward the box:
    // left-justified when it follows the box, right-justified when it comes before it.
    captionLabel->setJustificationType (! captionBeside    ? juce::Justification::centredTop
                                        : captionAfterCombo ? juce::Justification::centredLeft
                                                            : juce::Justification::centredRight);

    combo = std::make_unique<ComboBox_Param> (parameter);
    addAndMakeVisible (*combo);

    setSize (112, 94);
}

SuperComboBox_Param::~SuperComboBox_Param()
{
    captionLabel.reset();
    combo.reset();
}

void SuperComboBox_Param::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();

    if (captionLabel->getText().isEmpty())
    {
        combo->setBounds (0, 0, w, h);
        return;
    }

    scale = (float) h / 94.0f;

    if (captionBeside)
    {
        // Beside the box, the box keeps the 110:62 face ratio of the height and the caption takes
        // the remaining width. At h = 94 and w = 300 the box is 166 px wide, and the caption is
        // 134 px wide and 56 px high from y 17.
        const auto boxWidth = (int) ((double) h * 1.774193547);
        const auto captionWidth = w - boxWidth;
        const auto top = (int) ((double) h * 0.19);
        const auto height = (int) ((double) h * 0.6);

        if (captionAfterCombo)
        {
            combo->setBounds (0, 0, boxWidth, h);
            captionLabel->setBounds (boxWidth, top, captionWidth, height);
        }
        else
        {
            captionLabel->setBounds (0, top, captionWidth, height);
            combo->setBounds (captionWidth, 0, boxWidth, h);
        }

        return;
    }

    captionLabel->setBounds (0, 0, w, (int) (scale * 38.0f));
    const auto boxHeight = (int) ((double) w * 0.563636364);
    // At 112 x 94 the caption is 38 px high and the box 63 px (112 x 0.5636), placed from y 31.
    combo->setBounds (0, h - boxHeight, w, boxHeight);
}
