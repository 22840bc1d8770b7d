#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "processor/RelaxedAtomic.h"

/**
    A meter setting: a parameter the host never sees, holding its value in natural units.

    The window edits it through the juce::AudioProcessorParameter interface (normalised
    values and value texts); the audio thread and the window read `value` directly.
    Setting a value notifies nobody.
*/
class cParam : public juce::AudioProcessorParameter
{
public:
    cParam() = default;
    ~cParam() override = default;

    /** Normalised value: ((value - min) / (max - min))^(1/skew), clamped to 0..1. */
    float getValue() const override;
    /** Stores min + (max - min) * x^skew for a normalised x clamped to 0..1; notifies nobody. NaN is ignored. */
    void setValue (float newValue) override;
    /** The normalised default. */
    float getDefaultValue() const override              { return defaultValue; }
    /** The ID, whole, whatever the maximum length. */
    juce::String getName (int maximumStringLength) const override;
    /** The unit text. */
    juce::String getLabel() const override              { return label; }
    /** The number of choices, or the largest int for a continuous setting. */
    int getNumSteps() const override                    { return numSteps; }
    /** The value text of a normalised value, without the unit. */
    juce::String getText (float normalisedValue, int maximumStringLength) const override;
    /** The normalised value of a text's leading number; no finite number there reads as 0. */
    float getValueForText (const juce::String& text) const override;

    /** Normalised value of a natural value by this setting's range and skew. */
    float toNormalised (float naturalValue) const noexcept;

    /** Normalised default, 0..1. */
    float defaultValue = 0.0f;
    /** Current value in natural units; read lock-free by the audio thread. */
    RelaxedAtomic<float> value { 0.0f };
    /** The ID. */
    juce::String name;
    /** Range start. */
    float minValue = 0.0f;
    /** Range end. */
    float maxValue = 1.0f;
    /** Normalisation exponent. */
    float skew = 1.0f;
    /** Digits after the point in the value text. */
    int decimals = 1;
    /** The largest int (continuous) or the number of choices. */
    int numSteps = 2147483647;
    /** 1 choice (switch), 2 continuous. */
    int kind = 2;
    /** Unit text. */
    juce::String label;
    /** Choice texts of a switch. */
    juce::StringArray choices { juce::String() };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (cParam)
};
