#include "processor/cParam.h"

#include <cmath>

float cParam::toNormalised (float naturalValue) const noexcept
{
    const auto r = std::pow ((naturalValue - minValue) / (maxValue - minValue), 1.0f / skew);

    if (! (r >= 0.0f))   // also catches NaN
        return 0.0f;

    return std::min (r, 1.0f);
}

float cParam::getValue() const
{
    return toNormalised (value.get());
}

void cParam::setValue (float newValue)
{
    // NaN compares false both ways; treat it as the range start rather than storing it.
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

    const auto x = juce::jlimit (0.0f, 1.0f, std::isfinite (normalisedValue) ? normalisedValue : 0.0f);
    const auto v = (maxValue - minValue) * std::pow (x, skew) + minValue;

    if (decimals == 0)
        return juce::String ((juce::int64) std::nearbyint (v));

    return juce::String (v, decimals);
}

float cParam::getValueForText (const juce::String& text) const
{
    const auto v = (float) text.getDoubleValue();
    return std::isfinite (v) ? toNormalised (v) : getValue();
}
