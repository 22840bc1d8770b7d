/*
 * Defines the built-in meter settings as a table in MeterSettingIndex order, giving each one's id,
 * kind, range, unit, decimals and default. initMeterSettingDefaults copies the rows into
 * meterSettingDefs and writes each default text into defaultStateXml. createMeterParams later
 * builds one cParam per setting from that state, so values merged in beforehand replace the
 * table's defaults when they fall in range. initMeterSettingDefaults must therefore run before
 * createMeterParams.
 */
#include "processor/Processor.h"
#include "processor/PresetDocument.h"
#include "processor/GlobalSettingsFile.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace
{
    // The kind values are stored in the rows and compared again in createMeterParams.
    enum DescriptorKind : int { switchKind = 0, continuousKind = 2 };

    /** One meter setting as built in: identity, range, unit, decimals, default and its text. */
    struct MeterSettingRow
    {
        const char* id;
        int kind;
        float minValue, maxValue;
        const char* unit;
        int decimals;
        // The fallback value, used when the state's number is out of range.
        float defaultValue;
        // The text written into the default state; createMeterParams reads the setting from there,
        // not from defaultValue.
        const char* defaultText;
    };

    constexpr int sw = switchKind;
    constexpr int cont = continuousKind;

    // In index order (MeterSettingIndex).
    constexpr MeterSettingRow meterSettingTable[] =
    {
        { "ForceMono",          sw,      0.0f,    1.0f, "",     0,     0.0f, "0" },
        { "ShowMeterValues",    sw,      0.0f,    1.0f, "",     0,     1.0f, "1" },
        { "ShowHoldNeedle",     sw,      0.0f,    1.0f, "",     0,     0.0f, "0" },
        { "ShowChannelTools",   sw,      0.0f,    1.0f, "",     0,     1.0f, "1" },
        { "ShowInstanceLabel",  sw,      0.0f,    1.0f, "",     0,     1.0f, "1" },
        { "ShowPanel",          sw,      0.0f,    1.0f, "",     0,     1.0f, "1" },
        { "VUcontrast",         sw,      0.0f,    1.0f, "",     0,     0.0f, "0" },
        { "HideAll",            sw,      0.0f,    1.0f, "",     0,     0.0f, "0" },
        { "ShowDualMeters",     sw,      0.0f,    1.0f, "",     0,     1.0f, "1" },
        { "ShowMetersOnly",     sw,      0.0f,    1.0f, "",     0,     0.0f, "0" },
        { "RiseVU",             cont,  150.0f, 1500.0f, "ms",   0,   300.0f, "300" },
        { "FallVU",             cont,  150.0f, 1500.0f, "ms",   0,   300.0f, "300" },
        { "RiseDIN",            cont,    0.0f,  300.0f, "ms",   0,     5.0f, "5" },
        { "FallDIN",            cont,  200.0f, 3600.0f, "ms",   0,  1800.0f, "1800" },
        { "RiseBBC",            cont,    0.0f,  300.0f, "ms",   0,    10.0f, "10" },
        { "FallBBC",            cont,  200.0f, 3600.0f, "ms",   0,  2800.0f, "2800" },
        { "RiseEBU",            cont,    0.0f,  300.0f, "ms",   0,    10.0f, "10" },
        { "FallEBU",            cont,  200.0f, 3600.0f, "ms",   0,  2800.0f, "2800" },
        { "RiseNordic",         cont,    0.0f,  300.0f, "ms",   0,     5.0f, "5" },
        { "FallNordic",         cont,  200.0f, 3600.0f, "ms",   0,  2400.0f, "2400" },
        { "RMSanalog",          sw,      0.0f,    1.0f, "",     0,     1.0f, "1" },
        { "RmsWindow",          cont,  150.0f, 3000.0f, "ms",   0,   600.0f, "600" },
        { "RmsRedThreshold",    cont,  -21.0f,    4.0f, "dBFS", 0,     0.0f, "0" },
        { "RmsComfortZone",     cont,    0.0f,   21.0f, "dBFS", 0,    12.0f, "12" },
        { "RmsOffset",          cont,    0.0f,    4.0f, "",     0,     1.0f, "1" },
        { "VUmode",             cont,    0.0f,    2.0f, "",     0,     1.0f, "1" },
        { "Overshoot",          cont,    1.0f,   10.0f, "%",    1,     1.0f, "1" },
        { "LEDpeakLevel",       cont,  -24.0f,    0.0f, "dB",   1,    -6.0f, "-6" },
        { "LEDclipLevel",       cont,  -12.0f,    0.0f, "dB",   2,     0.0f, "0" },
        { "LEDclipHoldTime",    cont,    0.1f,   10.0f, "sec",  1,     5.0f, "5" },
        { "LEDclipHoldInf",     sw,      0.0f,    1.0f, "",     0,     0.0f, "0" },
        { "VUholdTime",         cont,    0.1f,   10.0f, "sec",  1,     5.0f, "5" },
        { "VUholdTimeInf",      sw,      0.0f,    1.0f, "",     0,     0.0f, "0" },
        { "ReadoutHoldTime",    cont,    0.1f,   10.0f, "sec",  1,     5.0f, "5" },
        { "ReadoutHoldTimeInf", sw,      0.0f,    1.0f, "",     0,     0.0f, "0" },
        { "CalVU",              cont,  -24.0f,    0.0f, "dB",   1,   -18.0f, "-18" },
        { "CalDIN",             cont,  -24.0f,    0.0f, "dB",   1,   -18.0f, "-18" },
        { "CalBBC",             cont,  -24.0f,    0.0f, "dB",   1,   -18.0f, "-18" },
        { "CalEBU",             cont,  -24.0f,    0.0f, "dB",   1,   -18.0f, "-18" },
        { "CalNordic",          cont,  -24.0f,    0.0f, "dB",   1,   -18.0f, "-18" },
    };

    // Adding or removing a row without changing the index count fails the build.
    static_assert (std::size (meterSettingTable) == MeterSettingIndex::count, "one row per meter setting");

    /** A number attribute of the default state; absent, non-numeric and non-finite text read as 0. */
    double readFiniteNumber (const juce::XmlElement& xml, const juce::String& id)
    {
        // A 0 from missing text is then range-checked. RiseVU's minimum is 150, so 0 falls back to
        // the row default of 300.
        return PresetDocument::readNumber (xml, id).value_or (0.0);
    }
}

//==============================================================================
void Processor::initMeterSettingDefaults()
{
    for (int i = 0; i < MeterSettingIndex::count; ++i)
    {
        const auto& row = meterSettingTable[i];
        auto& def = meterSettingDefs[i];

        def.name = row.id;
        def.kind = row.kind;
        def.minValue = row.minValue;
        def.maxValue = row.maxValue;
        def.decimals = row.decimals;
        def.unit = row.unit;
        def.skew = 1.0f;
        // Clamped, so a row's fallback always lies within its own range.
        def.defaultValue = juce::jlimit (row.minValue, row.maxValue, row.defaultValue);

        // Set as text, so a default file merged later can overwrite it.
        defaultStateXml.setAttribute (row.id, row.defaultText);
    }
}

void Processor::createMeterParams()
{
    for (int i = 0; i < MeterSettingIndex::count; ++i)
    {
        const auto& def = meterSettingDefs[i];
        auto* setting = new cParam();
        meterParams[i] = setting;

        if (def.kind == switchKind)
        {
            // Switches read the state as a bool, so "1" gives 1.0 and a missing attribute gives
            // 0.0.
            const auto v = defaultStateXml.getBoolAttribute (def.name, false) ? 1.0f : 0.0f;

            setting->choices = { "Off", "On" };
            setting->kind = 1;
            setting->value = v;
            setting->name = def.name;
            setting->minValue = 0.0f;
            setting->maxValue = (float) (setting->choices.size() - 1);
            setting->skew = 1.0f;
            setting->decimals = 0;
            setting->numSteps = setting->choices.size();
            setting->label = {};

            const auto last = (float) (setting->numSteps - 1);
            // With two choices, last is 1, so the normalised default equals v: 1.0 for On and 0.0
            // for Off.
            setting->defaultValue = juce::jlimit (0.0f, 1.0f, std::min (v, last) / last);
        }
        else if (def.kind == continuousKind)
        {
            const auto number = readFiniteNumber (defaultStateXml, def.name);

            // Compared after narrowing, as the setting holds a float; a number beyond float's
            // reach lies outside every range.
            auto v = std::abs (number) <= (double) FLT_MAX ? (float) number : def.defaultValue;

            // Example: a state value of 100 for RiseVU lies below 150 and becomes 300.
            if (v < def.minValue || v > def.maxValue)
                v = def.defaultValue;

            setting->kind = 2;
            setting->value = v;
            setting->name = def.name;
            setting->minValue = def.minValue;
            setting->maxValue = def.maxValue;
            setting->skew = def.skew;
            setting->decimals = def.decimals;
            setting->numSteps = 2147483647;
            setting->label = def.unit;
            // The default is the value actually read, normalised, so a reset returns to the
            // state's default rather than the table's.
            setting->defaultValue = setting->toNormalised (v);
        }
    }
}

//==============================================================================
juce::File Processor::getSettingsFile()
{
    const auto folder = getDataFolder();
    // With no data folder, the empty File tells callers there is no settings file.
    return folder == juce::File() ? juce::File() : folder.getChildFile ("settings.xml");
}

void Processor::readGlobalSettings()
{
    // Gathered first and published at the end: other instances (and the audio thread) keep
    // seeing the previous options while the file is read.
    GlobalSettingsFile::store (*globalSettings, GlobalSettingsFile::read (getSettingsFile()));
}
