/*
 * Polls a shared linear level every 100 ms and shows it as text in a label. readingFor turns
 * level, meter type and peak flag into text and an over flag. update skips that work when nothing
 * it depends on has changed since the last shown value.
 */
#include "gui/meter/MeterReadoutLabelComponent.h"

#include <cmath>

namespace
{
    constexpr int bbcType = 2, rmsType = 5, lastNeedleType = 4;
    constexpr double needleCalibrationDb = 3.9225;
}

MeterReadoutLabelComponent::MeterReadoutLabelComponent (const RelaxedAtomic<double>* levelSource,
                                                        const RelaxedAtomic<int>* typeSource, bool peak)
    : source (levelSource), meterType (typeSource), isPeak (peak)
{
    setBufferedToImage (true);
    label = std::make_unique<Label_Morvandel> ("-inf");
    addAndMakeVisible (*label);
    label->setColour (juce::Label::backgroundColourId, juce::Colour (0x25000000));
    startTimer (100);
}

MeterReadoutLabelComponent::~MeterReadoutLabelComponent()
{
    stopTimer();
    label.reset();
}

void MeterReadoutLabelComponent::resized()
{
    label->setBounds (getLocalBounds());
}

void MeterReadoutLabelComponent::timerCallback()
{
    update();
}

MeterReadoutLabelComponent::Reading MeterReadoutLabelComponent::readingFor (double x, int type, bool peak, double red)
{
    // Example: level 1 on a needle type that is not peak gives 0 dB + 3.9225 = 3.9225, shown as
    // "3.9" and over, since it is above 0. Silence or a negative level becomes -160 dB and is
    // shown as "-inf".
    const auto offset = (type <= lastNeedleType && ! peak) ? needleCalibrationDb : 0.0;
    const auto dB = x > 0.0 ? juce::jmax (20.0 * std::log10 (x), -160.0) : -160.0;
    auto v = dB + offset;
    auto threshold = 0.0;
    auto decimals = 1;

    if (type == rmsType)
    {
        threshold = red;
    }
    else if (type == bbcType && ! peak)
    {
        // BBC marks are 4 dB apart; below mark 1 the scale is squeezed nine to one.
        auto m = (v + (double) 10.7f) * 0.25;

        // Maps m below 1 to m / 9 + 8/9, floored at 0: m = 0.1 becomes 0.9. Silence gives m ≈
        // -36.3, which becomes 0, so a silent BBC readout shows "0.00", not "-inf".
        if (m < 1.0)
            m = juce::jmax (0.0, (double) (10.0f / 9.0f) * m - m + (double) (8.0f / 9.0f));

        v = m;
        // Level 1 reads (3.9225 + 10.7) / 4 ≈ 3.66 marks, which is not over; a reading must pass
        // mark 4.
        threshold = 4.0;
        decimals = 2;
    }

    const auto text = v < -120.0 ? juce::String ("-inf") : juce::String (v, decimals);
    return { text, v > threshold };
}

void MeterReadoutLabelComponent::update()
{
    const auto x = source->get();
    const auto type = meterType->get();

    // NaN never equals itself, so a NaN level is evaluated every time.
    if (evaluated && x == shownValue && redThreshold == shownThreshold && type == shownType
        && normalColour == shownNormal && overColour == shownOver)
        return;

    const auto reading = readingFor (x, type, isPeak, redThreshold);
    label->setText (reading.text, juce::dontSendNotification);

    const auto colour = reading.over ? overColour : normalColour;

    // The colour is set only when it differs, so an unchanged colour leaves the label alone.
    if (label->findColour (juce::Label::textColourId, false) != colour)
        label->setColour (juce::Label::textColourId, colour);

    // The value shown, not a re-read: a level that changed meanwhile must differ next time.
    evaluated = true;
    shownValue = x;
    shownThreshold = redThreshold;
    shownType = type;
    shownNormal = normalColour;
    shownOver = overColour;
}
