#include "processor/cParam.h"
#include "processor/NumberText.h"

#include <cmath>
#include <limits>

float cParam::toNormalised (float naturalValue) const noexcept
{
    if (! (maxValue > minValue))
        return 0.0f;

    // clamped first: below the range the power of a negative base could come out positive
    const auto v = juce::jlimit (minValue, maxValue, naturalValue);
    const auto x = std::pow ((v - minValue) / (maxValue - minValue), 1.0f / skew);
    return std::isfinite (x) ? juce::jlimit (0.0f, 1.0f, x) : 0.0f;
}

float cParam::getValue() const
{
    return toNormalised (value.get());
}

void cParam::setValue (float newValue)
{
    // NaN is no value at all: keep the current one rather than storing something made up.
    if (std::isnan (newValue))
        return;

    const auto x = newValue > 1.0f ? 1.0f : (newValue > 0.0f ? newValue : 0.0f);
    value = (maxValue - minValue) * std::pow (x, skew) + minValue;
}

juce::String cParam::getName (int) const
{
    return name;
}

juce::String cParam::getText (float normalisedValue, int) const
{
    if (kind != 2)
    {
        const auto i = std::nearbyint ((float) (numSteps - 1) * normalisedValue);

        if (! (i >= 0.0f) || i >= (float) choices.size())
            return {};

        return choices[(int) i];
    }

    const auto x = std::isnan (normalisedValue) ? 0.0f : juce::jlimit (0.0f, 1.0f, normalisedValue);
    const auto v = (maxValue - minValue) * std::pow (x, skew) + minValue;

    if (decimals == 0)
        return juce::String ((juce::int64) std::nearbyint (v));

    return juce::String (v, decimals);
}

float cParam::getValueForText (const juce::String& text) const
{
    // JUCE reads "nan" and "inf" as numbers; they count as no number at all, like any other text.
    const auto number = NumberText::toDouble (text);

    if (! std::isfinite (number))
        return toNormalised (0.0f);

    constexpr auto largest = (double) std::numeric_limits<float>::max();
    return toNormalised ((float) juce::jlimit (-largest, largest, number));
}
