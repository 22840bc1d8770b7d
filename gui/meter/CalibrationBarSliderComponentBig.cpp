/*
 * Stacks a fixed "CAL" caption over a calibration bar whose height follows its width, laid out
 * from a 112 x 94 design.
 */
#include "gui/meter/CalibrationBarSliderComponentBig.h"

CalibrationBarSliderComponentBig::CalibrationBarSliderComponentBig (Processor* processor)
{
    caption = std::make_unique<Label_Morvandel> ("CAL");
    caption->setEditable (false, false, false);
    caption->setJustificationType (juce::Justification::centredTop);
    addAndMakeVisible (*caption);

    bar = std::make_unique<CalibrationBarSliderComponent> (processor);
    addAndMakeVisible (*bar);
}

CalibrationBarSliderComponentBig::~CalibrationBarSliderComponentBig()
{
    caption.reset();
    bar.reset();
}

void CalibrationBarSliderComponentBig::resized()
{
    const auto w = getWidth(), h = getHeight();
    const auto u = (float) h / 94.0f;
    caption->setBounds (0, 0, w, (int) (u * 38.0f));

    // At 112 x 94 the caption takes 38 px and the bar 63 px (112 x 0.5636), from y 31.
    const auto b = (int) (w * 0.563636364);
    bar->setBounds (0, h - b, w, b);
}
