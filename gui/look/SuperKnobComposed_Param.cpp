/*
 * Assembles a float-parameter knob from a caption, a shadow disc, a vector cap, a filmstrip slider
 * and an editable value label, all scaled from a 175 x 189 design. The children are added back to
 * front in that order. A 100 ms timer copies the parameter's value text, with its unit trimmed,
 * into the value label. A number typed into that label goes back to the parameter through
 * labelTextChanged. setImages swaps the slider's pictures and shows the shadow only when the strip
 * is valid.
 */
#include "gui/look/SuperKnobComposed_Param.h"
#include "processor/HostFloat.h"
#include "processor/NumberText.h"

#include "gui/look/ImageTables.h"
#include "gui/look/ScaledImageComponent.h"

#include <cmath>

// halo is bound to *shadowImage in the initializer list, so shadowImage must stay declared before
// halo.
SuperKnobComposed_Param::SuperKnobComposed_Param (juce::AudioParameterFloat* parameterToUse, float* defaultValue)
    : parameter (parameterToUse),
      slider (std::make_unique<FilmstripSliderComposed_Param> (parameterToUse, defaultValue)),
      captionLabel (std::make_unique<Label_Morvandel> (parameterToUse->getName (256))),
      valueLabel (std::make_unique<Label_Morvandel> (juce::String())),
      shadowImage (std::make_unique<ScaledImageComponent>()),
      halo (*shadowImage),
      dome (std::make_unique<ChickenheadDome>())
{
    setBufferedToImage (true);

    addAndMakeVisible (*captionLabel);
    captionLabel->setEditable (false, false, false);
    captionLabel->setColour (juce::Label::backgroundColourId, juce::Colour (0x00000000));
    captionLabel->setJustificationType (juce::Justification::centredTop);

    addAndMakeVisible (*shadowImage);
    // The disc is kept scaled to the size it is drawn at, not scaled again at every paint.
    shadowImage->setImage (getKnobShadowImage());
    shadowImage->setAlpha (0.35f);

    addAndMakeVisible (*dome);
    addAndMakeVisible (*slider);

    addAndMakeVisible (*valueLabel);
    valueLabel->addListener (this);

    setSize (175, 189);
    // The poll starts only after valueLabel exists, and the destructor stops it before any child
    // is released.
    startTimer (100);
}

SuperKnobComposed_Param::~SuperKnobComposed_Param()
{
    stopTimer();
    captionLabel.reset();
    valueLabel.reset();
    shadowImage.reset();
    slider.reset();
    dome.reset();
}

void SuperKnobComposed_Param::setImages (const juce::Image& filmstrip, const juce::Image& cap,
                                         const juce::Image& layerFilmstrip)
{
    shadowImage->setVisible (filmstrip.isValid());

    slider->filmstrip = filmstrip;
    slider->overlayImage = cap;
    slider->layerFilmstrip = layerFilmstrip;

    if (filmstrip.isValid())
    {
        // Every strip has 144 frames; the image height only sets the frame height.
        slider->numFrames = 144;
        // This is integer division: a 1440 px high strip gives 10 px frames, and any leftover rows
        // are ignored.
        slider->frameHeight = filmstrip.getHeight() / 144;
        slider->frameWidth = filmstrip.getWidth();
    }
    else
    {
        slider->numFrames = 0;
    }

    slider->repaint();
}

void SuperKnobComposed_Param::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();

    scale = (float) w / 175.0f;
    // Worked at width 175: scale is 1, the caption 37 px (34 x 1.106), the margin m 26 and the
    // knob side k 123. The shadow top is 5 + 41 = 46, the knob sits at (26, 33), and the value
    // label at (41, 157) is 93 x 32.
    const auto hc = (int) ((double) (scale * captionHeight) * 1.106);
    captionLabel->setBounds (0, 0, w, hc);

    const auto m = (int) (26.0f * scale);
    const auto k = w - 2 * m;
    shadowImage->setBounds (0, (int) (scale * 5.0f) + (int) ((double) ((38.0f - captionHeight) * scale) * 1.1 + hc), w, w);

    dome->setBounds ((w - k) / 2, (h - k) / 2, k, k);
    slider->setBounds ((w - k) / 2, (h - k) / 2, k, k);

    const auto v = (int) (valueLabelHeight * scale);
    valueLabel->setBounds ((int) (15.0f * scale) + m, h - v, k - (int) (30.0f * scale), v);
}

juce::String SuperKnobComposed_Param::trimUnit (const juce::String& valueText)
{
    if (valueText.isEmpty())
        return valueText;

    const auto last = valueText.getLastCharacter();

    // The last three characters are dropped when the text ends in B, z or s, and the last two
    // after %. So "-6.0 dB" becomes "-6.0".
    if (last == 'B' || last == 'z' || last == 's')
        return valueText.dropLastCharacters (3);

    if (last == '%')
        return valueText.dropLastCharacters (2);

    return valueText;
}

void SuperKnobComposed_Param::timerCallback()
{
    const auto text = trimUnit (parameter->getCurrentValueAsText());

    // Setting the text only on change avoids repainting the buffered knob every tick.
    // dontSendNotification keeps the poll from reaching labelTextChanged.
    if (valueLabel->getText() != text)
        valueLabel->setText (text, juce::dontSendNotification);
}

void SuperKnobComposed_Param::labelTextChanged (juce::Label* label)
{
    if (label != valueLabel.get())
        return;

    // A decimal comma becomes a dot before parsing, so "1,5" reads as 1.5.
    const auto v = (float) NumberText::toDouble (label->getText().replace (",", "."));

    // "nan" and "inf" read as numbers no parameter can hold; such an entry changes nothing.
    if (! std::isfinite (v))
        return;

    // A number that snaps to the value it has (off its steps, or beyond its range at an end) is
    // no change, and the host hears nothing.
    if (HostFloat::heldValue (*parameter, v) != parameter->get())
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (v));
}
