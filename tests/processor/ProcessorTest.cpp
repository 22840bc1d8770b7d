/*
 * Checks a freshly built Processor from several sides: its built-in defaults and default state
 * XML, which bus layouts it accepts, its fixed program and host answers, its AAX plugin IDs, how
 * instances share one GlobalSettings, and how it creates editors. Each fixture test constructs a
 * TempHome before the Processor, so the processor is always built while that temporary home
 * exists. The one test that builds several processors makes its own TempHome first for the same
 * reason.
 */
#include <gtest/gtest.h>

#include "gui/editor/Editor.h"
#include "processor/Processor.h"
#include "tests/support/TempHome.h"

namespace
{
    using Set = juce::AudioChannelSet;

    class ProcessorTest : public testing::Test
    {
    protected:
        // Declared before processor because members are constructed in declaration order and
        // destroyed in reverse, so the home outlives the processor at both ends.
        TempHome home;
        Processor processor;
    };

    // Builds a layout with at most one bus on each side; a disabled set adds no bus at all, so
    // {disabled, stereo} gives zero input buses and one stereo output bus rather than a disabled
    // input bus.
    juce::AudioProcessor::BusesLayout layoutOf (const Set& in, const Set& out)
    {
        juce::AudioProcessor::BusesLayout layout;
        if (! in.isDisabled())  layout.inputBuses.add (in);
        if (! out.isDisabled()) layout.outputBuses.add (out);
        return layout;
    }
}

TEST_F (ProcessorTest, NewInstanceStartsFromTheBuiltInState)
{
    EXPECT_EQ (processor.getName(), "DAXOvelmar");
    EXPECT_EQ (processor.presetName, "DEFAULT");
    EXPECT_EQ (processor.instanceLabel, "type in some naughty stuff ...");
    EXPECT_EQ (processor.skin.get(), 0);
    EXPECT_EQ (processor.guiSize.get(), 3);
    EXPECT_EQ (processor.meterType.get(), 0);
    EXPECT_EQ (processor.weighting.get(), 0);
    EXPECT_EQ (processor.displayDuo.get(), 0);
    EXPECT_EQ (processor.displaySolo.get(), 0);
    EXPECT_TRUE (processor.inPlaceButtonState.get());
    EXPECT_EQ (processor.lastPresetNumber, -1);
    EXPECT_FALSE (processor.monoInput.get());
    // Zero because prepareToPlay has not been called on this processor.
    EXPECT_EQ (processor.sampleRate, 0.0f);

    // Both meter channels, index 0 and 1, start with every published level at zero and no clip
    // flag.
    for (int m = 0; m < 2; ++m)
    {
        EXPECT_EQ (processor.needlePosition[m].get(), 0.0);
        EXPECT_EQ (processor.holdNeedlePosition[m].get(), 0.0);
        EXPECT_EQ (processor.peakHoldLevel[m].get(), 0.0);
        EXPECT_EQ (processor.ledLevel[m].get(), 0.0);
        EXPECT_EQ (processor.peakLevel[m].get(), 0.0);
        EXPECT_EQ (processor.peakReadoutLevel[m].get(), 0.0);
        EXPECT_FALSE (processor.clipFlag[m].get());
    }

    // Every entry of meterParams must point at a setting, so tests may write through it without
    // checks.
    for (auto* setting : processor.meterParams)
        EXPECT_NE (setting, nullptr);

    // Attributes are compared as strings, so GUIsize must read "3" and not "3.0"; DisplaySolo and
    // lastpresetnumber are expected to be absent even though the processor has matching fields.
    const auto& d = processor.defaultStateXml;
    EXPECT_EQ (d.getTagName(), "MorvandelDAXOvelmar");
    EXPECT_EQ (d.getStringAttribute ("presetname"), "DEFAULT");
    EXPECT_EQ (d.getStringAttribute ("GUIsize"), "3");
    EXPECT_EQ (d.getStringAttribute ("InPlaceButtonState"), "1");
    EXPECT_EQ (d.getStringAttribute ("FilterLPF"), "20000");
    EXPECT_FALSE (d.hasAttribute ("DisplaySolo"));
    EXPECT_FALSE (d.hasAttribute ("lastpresetnumber"));
}

// Only matching mono/mono and stereo/stereo layouts are accepted; mismatched widths, a disabled
// side and 5.1 are all rejected, and the streamed descriptions name the case that fails.
TEST_F (ProcessorTest, BusLayouts)
{
    struct Case { Set in, out; bool accepted; };
    const Case cases[] =
    {
        { Set::mono(),        Set::mono(),        true },
        { Set::stereo(),      Set::stereo(),      true },
        { Set::mono(),        Set::stereo(),      false },
        { Set::stereo(),      Set::mono(),        false },
        { Set::disabled(),    Set::disabled(),    false },
        { Set::disabled(),    Set::stereo(),      false },
        { Set::create5point1(), Set::create5point1(), false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (processor.isBusesLayoutSupported (layoutOf (c.in, c.out)), c.accepted)
            << c.in.getDescription() << " -> " << c.out.getDescription();
}

// Exactly one program: setCurrentProgram(3) leaves the current program at 0, any index reads back
// "Default", and renaming has no effect.
TEST_F (ProcessorTest, ProgramsAndFixedAnswers)
{
    EXPECT_EQ (processor.getNumPrograms(), 1);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    processor.setCurrentProgram (3);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_EQ (processor.getProgramName (7), "Default");
    processor.changeProgramName (0, "Other");
    EXPECT_EQ (processor.getProgramName (0), "Default");
    EXPECT_TRUE (processor.supportsDoublePrecisionProcessing());
    EXPECT_FALSE (processor.acceptsMidi());
    EXPECT_FALSE (processor.producesMidi());
    EXPECT_EQ (processor.getTailLengthSeconds(), 0.0);
    EXPECT_TRUE (processor.hasEditor());
}

TEST_F (ProcessorTest, AaxIdentifiers)
{
    // Packs a four-character string big-endian into an int32, the form in which the IDs are
    // compared.
    auto code = [] (const char* s) { return (juce::int32) juce::ByteOrder::bigEndianInt (s); };
    // The four expected IDs differ only by the output set and by the third, boolean argument; the
    // input set alone does not change them here.
    EXPECT_EQ (processor.getAAXPluginIDForMainBusConfig (Set::stereo(), Set::stereo(), false), code ("jcaa"));
    EXPECT_EQ (processor.getAAXPluginIDForMainBusConfig (Set::stereo(), Set::mono(), false), code ("jcab"));
    EXPECT_EQ (processor.getAAXPluginIDForMainBusConfig (Set::mono(), Set::stereo(), true), code ("jyaa"));
    EXPECT_EQ (processor.getAAXPluginIDForMainBusConfig (Set::stereo(), Set::mono(), true), code ("jyab"));
}

// Both processors must point at one GlobalSettings object, which survives the first one's
// destruction while the second lives; after both are gone, a new processor is expected to read
// tooltips as false again, so the earlier change does not carry over.
TEST (ProcessorSharingTest, InstancesShareOneGlobalSettingsUntilTheLastGoes)
{
    TempHome home;
    GlobalSettings* shared = nullptr;
    {
        auto first = std::make_unique<Processor>();
        auto second = std::make_unique<Processor>();
        // &* takes the address of the object behind the holder, so the comparisons check identity,
        // not equal values.
        shared = &*first->globalSettings;
        EXPECT_EQ (&*second->globalSettings, shared);
        first.reset();
        EXPECT_EQ (&*second->globalSettings, shared);
        second->globalSettings->tooltips = true;
    }
    Processor fresh;
    EXPECT_FALSE (fresh.globalSettings->tooltips.get());
}

TEST_F (ProcessorTest, EditorsAreBuiltAnewAndLeaveTheProcessorAlone)
{
    // Two rounds show that a second createEditor gives a new Editor of the same size; 1312 × 0.54
    // = 708.48 and 933 × 0.54 = 503.82 become 708 and 504, so both are rounded to the nearest
    // pixel.
    for (int round = 0; round < 2; ++round)
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());
        ASSERT_NE (dynamic_cast<Editor*> (editor.get()), nullptr);
        // Size 3, dual view with panel and label: 1312 x 933 design pixels times 0.54, plus 22.
        EXPECT_EQ (editor->getBounds(), juce::Rectangle<int> (0, 0, 708, 504 + 22));
    }

    // Opening and destroying editors must leave guiSize and presetName as they were.
    EXPECT_EQ (processor.guiSize.get(), 3);
    EXPECT_EQ (processor.presetName, "DEFAULT");
}
