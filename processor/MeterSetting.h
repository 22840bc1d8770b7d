#pragma once

#include <juce_core/juce_core.h>

/** Indices of the 40 meter settings in Processor::meterParams and Processor::meterSettingDefs. */
namespace MeterSettingIndex
{
    enum Index : int
    {
        ForceMono, ShowMeterValues, ShowHoldNeedle, ShowChannelTools, ShowInstanceLabel, ShowPanel,
        VUcontrast, HideAll, ShowDualMeters, ShowMetersOnly,
        RiseVU, FallVU, RiseDIN, FallDIN, RiseBBC, FallBBC, RiseEBU, FallEBU, RiseNordic, FallNordic,
        RMSanalog, RmsWindow, RmsRedThreshold, RmsComfortZone, RmsOffset, VUmode, Overshoot,
        LEDpeakLevel, LEDclipLevel, LEDclipHoldTime, LEDclipHoldInf, VUholdTime, VUholdTimeInf,
        ReadoutHoldTime, ReadoutHoldTimeInf,
        CalVU, CalDIN, CalBBC, CalEBU, CalNordic,
        count
    };
}

/** Describes one meter setting: its ID, range, unit and built-in default. */
struct MeterSetting
{
    /** Default in natural units. */
    float defaultValue = 0.0f;
    /** The setting's ID. */
    juce::String name;
    /** 0 switch, 2 continuous. */
    juce::int64 kind = 0;
    /** Lower end of the range. */
    float minValue = 0.0f;
    /** Upper end of the range. */
    float maxValue = 1.0f;
    /** Digits after the decimal point in the value text; 0 = whole number. */
    int decimals = 0;
    /** Unit text; becomes the setting's label. */
    juce::String unit;
    /** Exponent of the normalisation. */
    float skew = 1.0f;

    /** A switch setting counts as on only above one half. */
    static constexpr bool isOn (float value) noexcept  { return value > 0.5f; }
};
