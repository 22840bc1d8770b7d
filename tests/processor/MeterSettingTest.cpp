/*
 * Checks the processor's meter settings against a table written out independently of the code. The
 * checks cover each setting's descriptor, its default-state text, its parameter object and its
 * value text. They then cover conversions between natural, normalised and text values, clamping of
 * out-of-range and non-finite input, and a bare cParam's defaults. The last test covers how
 * attributes in defaultStateXml override the built-in defaults when the settings are rebuilt.
 * recreateSettings must run after meterSettingDefs or defaultStateXml is edited, because the
 * parameter objects read them only when they are created.
 */
#include <gtest/gtest.h>

#include "processor/Processor.h"
#include "tests/support/TempHome.h"

#include <cmath>
#include <limits>

namespace
{
    using Index = MeterSettingIndex::Index;

    // Used both as test input and, in Case::descriptorDefault below, as the marker for "not set".
    constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
    constexpr float infinity = std::numeric_limits<float>::infinity();

    /** A processor built in an empty home: no default file, no settings file. */
    class MeterSettingFixture : public testing::Test
    {
    protected:
        // Declared before processor because members are built in declaration order, so the home
        // exists before the processor's constructor runs and is destroyed after the processor.
        TempHome home;
        Processor processor;

        // Dereferences the stored pointer, which recreateSettings replaces, so take a fresh
        // reference after each rebuild rather than keeping one.
        cParam& setting (Index i) { return *processor.meterParams[i]; }

        /** Rebuilds the 40 settings from the current default state, as construction does. */
        void recreateSettings()
        {
            // Iterates by reference to the pointer so that each slot of meterParams itself is
            // cleared after its object is deleted.
            for (auto*& p : processor.meterParams)
            {
                delete p;
                p = nullptr;
            }

            // Reads meterSettingDefs and defaultStateXml at this point, so any edit to them must
            // come before this call.
            processor.createMeterParams();
        }
    };

    /** The built-in meter settings, written out independently of the code's own table. */
    struct Expected
    {
        // Must equal the row's position in builtIn; the first test asserts this.
        Index index;
        const char* id;
        // Switches map to kind 0 in the descriptor but kind 1 in cParam, with 2 steps and Off/On
        // choices; the other settings are kind 2 in both.
        bool isSwitch;
        float minValue, maxValue;
        const char* unit;
        // Number of digits after the point in getText, e.g. LEDclipLevel with 2 shows "0.00".
        int decimals;
        float defaultValue;
        // (default - min) / (max - min), rounded to six digits, e.g. RiseVU (300 - 150) / 1350 =
        // 0.111111 and LEDclipHoldTime (5 - 0.1) / 9.9 = 0.494949.
        float normalisedDefault;
        // The default as the attribute text expected in processor.defaultStateXml.
        const char* defaultStateText;
        const char* valueText;     // getText of the normalised default
    };

    const Expected builtIn[] =
    {
        { Index::ForceMono,          "ForceMono",          true,    0,    1, "",     0,    0, 0.0f,       "0",    "Off" },
        { Index::ShowMeterValues,    "ShowMeterValues",    true,    0,    1, "",     0,    1, 1.0f,       "1",    "On" },
        { Index::ShowHoldNeedle,     "ShowHoldNeedle",     true,    0,    1, "",     0,    0, 0.0f,       "0",    "Off" },
        { Index::ShowChannelTools,   "ShowChannelTools",   true,    0,    1, "",     0,    1, 1.0f,       "1",    "On" },
        { Index::ShowInstanceLabel,  "ShowInstanceLabel",  true,    0,    1, "",     0,    1, 1.0f,       "1",    "On" },
        { Index::ShowPanel,          "ShowPanel",          true,    0,    1, "",     0,    1, 1.0f,       "1",    "On" },
        { Index::VUcontrast,         "VUcontrast",         true,    0,    1, "",     0,    0, 0.0f,       "0",    "Off" },
        { Index::HideAll,            "HideAll",            true,    0,    1, "",     0,    0, 0.0f,       "0",    "Off" },
        { Index::ShowDualMeters,     "ShowDualMeters",     true,    0,    1, "",     0,    1, 1.0f,       "1",    "On" },
        { Index::ShowMetersOnly,     "ShowMetersOnly",     true,    0,    1, "",     0,    0, 0.0f,       "0",    "Off" },
        { Index::RiseVU,             "RiseVU",             false, 150, 1500, "ms",   0,  300, 0.111111f,  "300",  "300" },
        { Index::FallVU,             "FallVU",             false, 150, 1500, "ms",   0,  300, 0.111111f,  "300",  "300" },
        { Index::RiseDIN,            "RiseDIN",            false,   0,  300, "ms",   0,    5, 0.0166667f, "5",    "5" },
        { Index::FallDIN,            "FallDIN",            false, 200, 3600, "ms",   0, 1800, 0.470588f,  "1800", "1800" },
        { Index::RiseBBC,            "RiseBBC",            false,   0,  300, "ms",   0,   10, 0.0333333f, "10",   "10" },
        { Index::FallBBC,            "FallBBC",            false, 200, 3600, "ms",   0, 2800, 0.764706f,  "2800", "2800" },
        { Index::RiseEBU,            "RiseEBU",            false,   0,  300, "ms",   0,   10, 0.0333333f, "10",   "10" },
        { Index::FallEBU,            "FallEBU",            false, 200, 3600, "ms",   0, 2800, 0.764706f,  "2800", "2800" },
        { Index::RiseNordic,         "RiseNordic",         false,   0,  300, "ms",   0,    5, 0.0166667f, "5",    "5" },
        { Index::FallNordic,         "FallNordic",         false, 200, 3600, "ms",   0, 2400, 0.647059f,  "2400", "2400" },
        { Index::RMSanalog,          "RMSanalog",          true,    0,    1, "",     0,    1, 1.0f,       "1",    "On" },
        { Index::RmsWindow,          "RmsWindow",          false, 150, 3000, "ms",   0,  600, 0.157895f,  "600",  "600" },
        { Index::RmsRedThreshold,    "RmsRedThreshold",    false, -21,    4, "dBFS", 0,    0, 0.84f,      "0",    "0" },
        { Index::RmsComfortZone,     "RmsComfortZone",     false,   0,   21, "dBFS", 0,   12, 0.571429f,  "12",   "12" },
        { Index::RmsOffset,          "RmsOffset",          false,   0,    4, "",     0,    1, 0.25f,      "1",    "1" },
        { Index::VUmode,             "VUmode",             false,   0,    2, "",     0,    1, 0.5f,       "1",    "1" },
        { Index::Overshoot,          "Overshoot",          false,   1,   10, "%",    1,    1, 0.0f,       "1",    "1.0" },
        { Index::LEDpeakLevel,       "LEDpeakLevel",       false, -24,    0, "dB",   1,   -6, 0.75f,      "-6",   "-6.0" },
        { Index::LEDclipLevel,       "LEDclipLevel",       false, -12,    0, "dB",   2,    0, 1.0f,       "0",    "0.00" },
        { Index::LEDclipHoldTime,    "LEDclipHoldTime",    false, 0.1f, 10, "sec",  1,    5, 0.494949f,  "5",    "5.0" },
        { Index::LEDclipHoldInf,     "LEDclipHoldInf",     true,    0,    1, "",     0,    0, 0.0f,       "0",    "Off" },
        { Index::VUholdTime,         "VUholdTime",         false, 0.1f, 10, "sec",  1,    5, 0.494949f,  "5",    "5.0" },
        { Index::VUholdTimeInf,      "VUholdTimeInf",      true,    0,    1, "",     0,    0, 0.0f,       "0",    "Off" },
        { Index::ReadoutHoldTime,    "ReadoutHoldTime",    false, 0.1f, 10, "sec",  1,    5, 0.494949f,  "5",    "5.0" },
        { Index::ReadoutHoldTimeInf, "ReadoutHoldTimeInf", true,    0,    1, "",     0,    0, 0.0f,       "0",    "Off" },
        { Index::CalVU,              "CalVU",              false, -24,    0, "dB",   1,  -18, 0.25f,      "-18",  "-18.0" },
        { Index::CalDIN,             "CalDIN",             false, -24,    0, "dB",   1,  -18, 0.25f,      "-18",  "-18.0" },
        { Index::CalBBC,             "CalBBC",             false, -24,    0, "dB",   1,  -18, 0.25f,      "-18",  "-18.0" },
        { Index::CalEBU,             "CalEBU",             false, -24,    0, "dB",   1,  -18, 0.25f,      "-18",  "-18.0" },
        { Index::CalNordic,          "CalNordic",          false, -24,    0, "dB",   1,  -18, 0.25f,      "-18",  "-18.0" },
    };

    // Fails the build if a setting is added to MeterSettingIndex without a row here.
    static_assert (std::size (builtIn) == MeterSettingIndex::count);
}

//==============================================================================
TEST_F (MeterSettingFixture, EverySettingStartsFromItsBuiltInDescription)
{
    for (size_t row = 0; row < std::size (builtIn); ++row)
    {
        const auto& e = builtIn[row];
        SCOPED_TRACE (e.id);
        // ASSERT ends the test at the first misplaced row, since every later lookup by e.index
        // would otherwise compare the wrong rows.
        ASSERT_EQ ((size_t) e.index, row) << "the table must be in index order";

        const auto& def = processor.meterSettingDefs[e.index];
        EXPECT_EQ (def.name, e.id);
        // Descriptor kinds differ from cParam kinds (checked below): 0 here for a switch, 1 there.
        EXPECT_EQ (def.kind, e.isSwitch ? 0 : 2);
        EXPECT_EQ (def.minValue, e.minValue);
        EXPECT_EQ (def.maxValue, e.maxValue);
        EXPECT_EQ (def.unit, e.unit);
        EXPECT_EQ (def.decimals, e.decimals);
        // Every setting has skew 1, which is why the normalised defaults in the table are plain
        // linear fractions of the range.
        EXPECT_EQ (def.skew, 1.0f);
        EXPECT_EQ (def.defaultValue, e.defaultValue);
        EXPECT_EQ (processor.defaultStateXml.getStringAttribute (e.id), e.defaultStateText);

        const auto& p = setting (e.index);
        // The length argument 3 is shorter than every id, yet the full id is expected, so the
        // limit does not shorten the name.
        EXPECT_EQ (p.getName (3), e.id);
        EXPECT_EQ (p.getLabel(), e.unit);
        EXPECT_EQ (p.kind, e.isSwitch ? 1 : 2);
        // Continuous settings report INT_MAX steps, the same count the bare cParam test expects.
        EXPECT_EQ (p.getNumSteps(), e.isSwitch ? 2 : std::numeric_limits<int>::max());
        EXPECT_EQ (p.minValue, e.minValue);
        EXPECT_EQ (p.maxValue, e.maxValue);
        EXPECT_EQ (p.decimals, e.decimals);
        // A continuous setting holds one empty string, not an empty array.
        EXPECT_EQ (p.choices, (e.isSwitch ? juce::StringArray ("Off", "On") : juce::StringArray (juce::String())));
        EXPECT_EQ (p.value.get(), e.defaultValue);
        // The tolerance covers the six-digit rounding of the table's normalised defaults.
        EXPECT_NEAR (p.getDefaultValue(), e.normalisedDefault, 1.0e-6f);
        EXPECT_NEAR (p.getValue(), e.normalisedDefault, 1.0e-6f);
        EXPECT_EQ (p.getText (p.getDefaultValue(), 100), e.valueText);
    }
}

TEST_F (MeterSettingFixture, NaturalValuesSurviveTheTripThroughNormalisedValues)
{
    for (const auto& e : builtIn)
    {
        auto& p = setting (e.index);
        // The middle value is On for switches and the rounded midpoint otherwise, e.g. FallDIN
        // (200 + 3600) / 2 = 1900 and LEDclipHoldTime (0.1 + 10) / 2 = 5.05, which rounds to 5.
        const float mid = e.isSwitch ? 1.0f : std::round ((e.minValue + e.maxValue) * 0.5f);

        for (const float natural : { e.minValue, e.defaultValue, mid, e.maxValue })
        {
            SCOPED_TRACE (juce::String (e.id) + " at " + juce::String (natural));

            p.setValue (p.toNormalised (natural));
            // The relative part scales with the value; the absolute 1e-6 keeps values at 0
            // passing.
            EXPECT_NEAR (p.value.get(), natural, std::abs (natural) * 1.0e-6f + 1.0e-6f);

            // Second trip, this time through the text juce::String makes of the value and back
            // through the parser.
            p.setValue (p.getValueForText (juce::String (natural)));
            EXPECT_NEAR (p.value.get(), natural, std::abs (natural) * 1.0e-6f + 1.0e-6f);
        }
    }
}

//==============================================================================
TEST_F (MeterSettingFixture, ValueTexts)
{
    struct Case { Index index; float normalised; const char* text; };
    // Switch values round to the nearest choice with ties to even, and values past either end or
    // NaN give empty text. Continuous values clamp into the range and NaN goes to the minimum. For
    // example, RiseVU 0.5 gives 150 + 0.5 * 1350 = 825, and LEDclipLevel 0.5 gives -12 + 0.5 * 12
    // = -6.00.
    const Case cases[] =
    {
        { Index::ShowHoldNeedle,  0.4f, "Off" },
        { Index::ShowHoldNeedle,  0.5f, "Off" },    // ties go to even
        { Index::ShowHoldNeedle,  0.6f, "On" },
        { Index::ShowHoldNeedle,  1.6f, "" },       // past the last choice
        { Index::ShowHoldNeedle, -0.6f, "" },
        { Index::ShowHoldNeedle,  notANumber,  "" },
        { Index::RiseVU,          0.5f, "825" },
        { Index::RiseVU,          1.7f, "1500" },   // clamped into the range
        { Index::RiseVU,         -1.0f, "150" },
        { Index::RiseVU,          infinity,  "1500" },
        { Index::RiseVU,          notANumber,  "150" },
        { Index::RmsRedThreshold, 0.0f, "-21" },
        { Index::LEDpeakLevel,    0.75f, "-6.0" },
        { Index::LEDclipLevel,    1.0f, "0.00" },
        { Index::LEDclipLevel,    0.5f, "-6.00" },
        { Index::LEDclipHoldTime, 0.0f, "0.1" },
        { Index::Overshoot,       1.0f, "10.0" },
    };

    for (const auto& c : cases)
    {
        const auto& p = setting (c.index);
        SCOPED_TRACE (p.name + " at " + juce::String (c.normalised));
        // The length limit 2 is passed, yet texts such as "1500" are expected in full, so the
        // limit does not cut the text.
        EXPECT_EQ (p.getText (c.normalised, 2), c.text);
    }
}

TEST_F (MeterSettingFixture, NormalisedValuesOfTexts)
{
    struct Case { Index index; const char* text; float normalised; };
    // Leading blanks and a trailing unit are skipped, e.g. "5 ms" on RiseDIN gives 5 / 300. Text
    // that does not read as a finite number counts as 0 before clamping. So CalVU (-24 to 0) maps
    // to 1, RiseVU (150 to 1500) maps to 0, and RiseDIN "inf" maps to 0 rather than to the top. A
    // finite "1e300" clamps to the top.
    const Case cases[] =
    {
        { Index::RiseDIN,        "5 ms",   5.0f / 300.0f },
        { Index::RiseDIN,        " 150",   0.5f },
        { Index::ShowHoldNeedle, "On",     0.0f },      // choice texts are not consulted
        { Index::ShowHoldNeedle, "1",      1.0f },
        { Index::RiseVU,         "5000",   1.0f },
        { Index::RiseVU,         "-5000",  0.0f },
        { Index::RiseVU,         "1e300",  1.0f },      // beyond float, still just too large
        { Index::CalVU,          "",       1.0f },      // no number reads as 0 dB
        { Index::CalVU,          "abc",    1.0f },
        { Index::CalVU,          "nan",    1.0f },      // non-finite text is no number either
        { Index::CalVU,          "-inf",   1.0f },
        { Index::RiseDIN,        "inf",    0.0f },
        { Index::RiseVU,         "nan",    0.0f },
        { Index::RiseVU,         "1e4294967301", 0.0f },   // an exponent past an int's digits is infinite too
    };

    for (const auto& c : cases)
    {
        const auto& p = setting (c.index);
        SCOPED_TRACE (p.name + " reading \"" + c.text + "\"");
        // The tolerance allows for single-precision rounding of fractions such as 5 / 300.
        EXPECT_NEAR (p.getValueForText (c.text), c.normalised, 1.0e-6f);
    }
}

TEST_F (MeterSettingFixture, SettingANormalisedValueKeepsTheSettingInItsRange)
{
    struct Case { float normalised; float stored; };
    // FallDIN spans 200 to 3600: 1.5 and +infinity clamp to 3600, and 0.5 gives 200 + 0.5 * 3400 =
    // 1900.
    const Case cases[] =
    {
        { 1.5f,  3600.0f },
        { -1.0f, 200.0f },
        { 0.5f,  1900.0f },
        { infinity,   3600.0f },
        { -infinity,  200.0f },
        { notANumber,   1234.0f },   // ignored: the value before stays
    };

    auto& p = setting (Index::FallDIN);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.normalised);
        // Reset to an in-range value before each case, so the NaN case can show that the previous
        // value stays.
        p.value = 1234.0f;
        p.setValue (c.normalised);
        EXPECT_EQ (p.value.get(), c.stored);
    }
}

TEST (MeterSettingClass, FreshObjectIsAnEmptyContinuousSetting)
{
    const cParam p;
    EXPECT_EQ (p.getDefaultValue(), 0.0f);
    EXPECT_EQ (p.value.get(), 0.0f);
    EXPECT_EQ (p.getName (10), "");
    EXPECT_EQ (p.getLabel(), "");
    EXPECT_EQ (p.minValue, 0.0f);
    EXPECT_EQ (p.maxValue, 1.0f);
    EXPECT_EQ (p.skew, 1.0f);
    EXPECT_EQ (p.decimals, 1);
    // 2147483647 is INT_MAX, the same step count the built-in continuous settings report.
    EXPECT_EQ (p.getNumSteps(), 2147483647);
    EXPECT_EQ (p.kind, 2);
    EXPECT_EQ (p.choices, juce::StringArray (juce::String()));
    // -1 because the object was never added to a processor's parameter list.
    EXPECT_EQ (p.getParameterIndex(), -1);
}

//==============================================================================
TEST_F (MeterSettingFixture, DefaultStateOverridesTheBuiltInDefaults)
{
    struct Case
    {
        Index index;
        const char* text;          // nullptr: attribute absent
        float expected;
        // NaN marks "not set", because any real number could be a meaningful default.
        float descriptorDefault = notANumber;   // when set, replaces the descriptor's default first
    };

    // An in-range attribute replaces the default. Out-of-range, unreadable (read as 0 and so out
    // of range here), non-finite or beyond-float text falls back to the descriptor's current
    // default. The range check is in single precision, so "0.1" equals the minimum 0.1f. Switches
    // take "1", "true" or " Yes" as on and anything else, including absence, as off.
    const Case cases[] =
    {
        { Index::RiseVU,          "450",     450.0f },
        { Index::RiseVU,          "1500",    1500.0f },
        { Index::RiseVU,          "100",     300.0f },     // outside the range: built-in default
        { Index::RiseVU,          "1500.5",  300.0f },
        { Index::RiseVU,          "100",     600.0f, 600.0f },  // ... or the descriptor's current one
        { Index::RiseVU,          "abc",     300.0f },     // reads as 0, outside the range
        { Index::RiseVU,          nullptr,   300.0f },
        { Index::RiseDIN,         "abc",     0.0f },       // 0 lies inside this range
        { Index::RiseDIN,         nullptr,   0.0f },
        { Index::RiseDIN,         "nan",     0.0f },       // non-finite reads as absent
        { Index::RiseDIN,         "inf",     0.0f },
        { Index::RiseVU,          "nan",     300.0f },
        { Index::RiseVU,          "-inf",    300.0f },
        { Index::CalVU,           "-20.5",   -20.5f },
        { Index::CalVU,           "1e300",   -18.0f },     // beyond float
        { Index::CalVU,           "-1e300",  -18.0f },
        { Index::LEDclipHoldTime, "0.1",     0.1f },       // compared in single precision
        { Index::LEDclipHoldTime, "0.09",    5.0f },
        { Index::ShowHoldNeedle,  "1",       1.0f },
        { Index::ShowHoldNeedle,  "true",    1.0f },
        { Index::ShowHoldNeedle,  " Yes",    1.0f },
        { Index::ShowHoldNeedle,  "2",       0.0f },
        { Index::ShowHoldNeedle,  "no",      0.0f },
        { Index::ShowHoldNeedle,  "nan",     0.0f },
        { Index::ShowMeterValues, "0",       0.0f },
        { Index::ShowMeterValues, nullptr,   0.0f },       // a missing switch starts off
    };

    for (const auto& c : cases)
    {
        // The descriptor's name is the attribute name in defaultStateXml.
        const juce::String id = processor.meterSettingDefs[c.index].name;
        SCOPED_TRACE (id + " = " + (c.text != nullptr ? c.text : "(absent)"));

        // Kept so the descriptor can be restored, because all cases share one processor.
        const auto builtInDefault = processor.meterSettingDefs[c.index].defaultValue;
        if (! std::isnan (c.descriptorDefault))
            processor.meterSettingDefs[c.index].defaultValue = c.descriptorDefault;

        // Each case sets or removes its own attribute, so a value left by an earlier case for the
        // same id is always replaced.
        if (c.text != nullptr)
            processor.defaultStateXml.setAttribute (id, c.text);
        else
            processor.defaultStateXml.removeAttribute (id);

        recreateSettings();
        // Restored right after the rebuild, so later cases see the built-in default again while
        // this setting keeps the one it was built with.
        processor.meterSettingDefs[c.index].defaultValue = builtInDefault;

        const auto& p = setting (c.index);
        EXPECT_EQ (p.value.get(), c.expected);
        // The normalised default must follow whichever natural value was chosen and must stay
        // finite even after non-finite text.
        EXPECT_NEAR (p.getDefaultValue(), p.toNormalised (c.expected), 1.0e-6f);
        EXPECT_TRUE (std::isfinite (p.getDefaultValue()));
    }
}
