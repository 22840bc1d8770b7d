// Loads the built VST 2.4 plug-in through JUCE's hosting code and checks it from outside.

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>

#include <X11/Xlib.h>

#include "tests/support/DesktopAtoms.h"
#include "tests/support/TempHome.h"

namespace
{
    juce::String pluginPath;

    class HostTest : public testing::Test
    {
    protected:
        void SetUp() override
        {
            juce::OwnedArray<juce::PluginDescription> types;
            format.findAllTypesForFile (types, pluginPath);
            ASSERT_EQ (types.size(), 1) << "no plug-in found in " << pluginPath;
            description = *types[0];

            juce::String error;
            instance = format.createInstanceFromDescription (description, 48000.0, 256, error);
            ASSERT_NE (instance, nullptr) << error;
        }

        template <typename Sample>
        void expectBlockComesBackUnchanged()
        {
            instance->setProcessingPrecision (std::is_same_v<Sample, double> ? juce::AudioProcessor::doublePrecision
                                                                             : juce::AudioProcessor::singlePrecision);
            instance->prepareToPlay (48000.0, 256);

            juce::AudioBuffer<Sample> buffer (2, 256), original (2, 256);
            juce::Random random (42);
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < 256; ++i)
                    original.setSample (ch, i, (Sample) (random.nextDouble() * 1.6 - 0.8));

            buffer.makeCopyOf (original);
            juce::MidiBuffer midi;
            instance->processBlock (buffer, midi);

            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < 256; ++i)
                    ASSERT_EQ (buffer.getSample (ch, i), original.getSample (ch, i)) << "channel " << ch << " sample " << i;

            instance->releaseResources();
        }

        juce::VSTPluginFormat format;
        juce::PluginDescription description;
        std::unique_ptr<juce::AudioPluginInstance> instance;
    };
}

TEST_F (HostTest, AnnouncesItsIdentity)
{
    EXPECT_EQ (description.name, "DAXOvelmar");             // hosts that list files show this
    EXPECT_EQ (juce::File (pluginPath).getFileName(), "DAXOvelmar.so");
    EXPECT_EQ (description.descriptiveName, "DAXOvelmar");  // the effect name; `name` is the file name
    EXPECT_EQ (description.manufacturerName, "Morvandel");
    EXPECT_EQ (description.uniqueId, (int) juce::ByteOrder::bigEndianInt ("DAXQ"));
    EXPECT_EQ (description.numInputChannels, 2);
    EXPECT_EQ (description.numOutputChannels, 2);
    EXPECT_FALSE (description.isInstrument);
    EXPECT_EQ (instance->getTotalNumInputChannels(), 2);
    EXPECT_EQ (instance->getTotalNumOutputChannels(), 2);
    EXPECT_TRUE (instance->supportsDoublePrecisionProcessing());
    EXPECT_FALSE (instance->acceptsMidi());
    EXPECT_TRUE (instance->hasEditor());
}

TEST_F (HostTest, OneProgramNamedDefault)
{
    EXPECT_EQ (instance->getNumPrograms(), 1);
    EXPECT_EQ (instance->getProgramName (0), "Default");
}

TEST_F (HostTest, TwentyThreeParametersWithNamesAndTexts)
{
    const char* names[] = { "TrimL", "TrimR", "TrimMid", "TrimSide", "Link", "Monitor", "PolarityL", "PolarityR",
                            "MuteL", "MuteR", "FilterOn", "FilterHPFtype", "FilterHPF", "FilterLPFtype", "FilterLPF",
                            "DynEqOn", "DynEqListen", "DynEqType", "DynEqFreq", "DynEqDepth", "MonoMakerOn",
                            "MonoMakerFreq", "MonoMakerAmountPct" };

    const auto& params = instance->getParameters();
    ASSERT_EQ (params.size(), 23);

    for (int i = 0; i < 23; ++i)
        EXPECT_EQ (params[i]->getName (64), names[i]) << i;

    struct TextCase { int index; const char* text; };
    const TextCase texts[] = { { 0, "0.0 dB" }, { 5, "LR" }, { 11, "6dB" }, { 12, "20 Hz" }, { 14, "20000 Hz" },
                               { 17, "BPF narrow" }, { 18, "2400 Hz" }, { 19, "0 %" }, { 21, "80 Hz" } };

    for (const auto& t : texts)
        EXPECT_EQ (params[t.index]->getCurrentValueAsText().trim(), t.text) << names[t.index];
}

TEST_F (HostTest, FloatBlockComesBackUnchanged)   { expectBlockComesBackUnchanged<float>(); }
TEST_F (HostTest, DoubleBlockComesBackUnchanged)  { expectBlockComesBackUnchanged<double>(); }

TEST_F (HostTest, StateChunkSurvivesARoundTrip)
{
    auto& params = instance->getParameters();
    params[0]->setValueNotifyingHost (0.75f);
    params[5]->setValueNotifyingHost (1.0f);

    juce::MemoryBlock first;
    instance->getStateInformation (first);
    ASSERT_GT (first.getSize(), 8u);

    params[0]->setValueNotifyingHost (0.5f);
    params[5]->setValueNotifyingHost (0.0f);
    instance->setStateInformation (first.getData(), (int) first.getSize());

    EXPECT_FLOAT_EQ (params[0]->getValue(), 0.75f);
    EXPECT_FLOAT_EQ (params[5]->getValue(), 1.0f);

    juce::MemoryBlock second;
    instance->getStateInformation (second);
    EXPECT_EQ (first, second);
}

namespace
{
    /** True when an X window has a direct child of the given size. */
    bool hasChildOfSize (::Display* display, ::Window parent, int width, int height)
    {
        ::Window root = 0, parentOfParent = 0, * children = nullptr;
        unsigned int count = 0;

        if (XQueryTree (display, parent, &root, &parentOfParent, &children, &count) == 0)
            return false;

        auto found = false;

        for (unsigned int i = 0; i < count && ! found; ++i)
        {
            XWindowAttributes attributes {};
            found = XGetWindowAttributes (display, children[i], &attributes) != 0
                 && attributes.width == width && attributes.height == height;
        }

        if (children != nullptr)
            XFree (children);

        return found;
    }

    /** Lets the host's event loop run (it sends the plug-in's idle calls) until a condition holds. */
    bool runUntil (const std::function<bool()>& condition)
    {
        for (int i = 0; i < 150; ++i)
        {
            if (condition())
                return true;

            juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
        }

        return condition();
    }
}

TEST_F (HostTest, OpensItsWindowInTheHostsWindowAndClosesIt)
{
    std::unique_ptr<juce::AudioProcessorEditor> window (instance->createEditorIfNeeded());
    ASSERT_NE (window, nullptr);

    // The size the plug-in reports: GUI size 3, dual view with panel and instance label.
    const int width = 708, height = 504 + 22;
    EXPECT_EQ (window->getWidth(), width);
    EXPECT_EQ (window->getHeight(), height);

    window->addToDesktop (0);
    window->setVisible (true);

    auto* display = XOpenDisplay (nullptr);
    ASSERT_NE (display, nullptr);
    const auto hostWindow = (::Window) (juce::pointer_sized_uint) window->getWindowHandle();

    // The plug-in puts its window into the host's and runs on the host's idle calls.
    EXPECT_TRUE (runUntil ([&] { return hasChildOfSize (display, hostWindow, width, height); }));

    window.reset();
    EXPECT_TRUE (runUntil ([&] { return instance->getActiveEditor() == nullptr; }));
    XCloseDisplay (display);
}

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);

    if (argc < 2)
    {
        std::fprintf (stderr, "usage: %s <path of the VST .so>\n", argv[0]);
        return 2;
    }

    pluginPath = argv[1];
    TempHome home;                // the plug-in reads and writes its files in here, not in the user's home
    internWindowManagerAtoms();   // before JUCE opens its own display connection
    juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}

//==============================================================================
// Text on which JUCE's XML reader never returned (found by fuzzing the settings file). The
// host must get its answer at once, whether the text comes back as a chunk or waits as the
// settings file that the plug-in reads while the host creates it.

#include "tests/support/Watchdog.h"

namespace
{
    const juce::String textThatHungTheHost =
        "<.xn><?\n\"\n\rA>\r\n<MorvandelDAXOvelmttVVVVVVVVVV&VVVVVVVVVViMon<r;gsan\n\"ste?> .>\n";

    /** Far above any real duration: a hang fails the run instead of stalling it. */
    constexpr std::chrono::seconds hangLimit { 20 };

    /** The text in JUCE's binary XML wrapper, as a host hands a saved chunk back. */
    juce::MemoryBlock asChunk (const juce::String& text)
    {
        juce::MemoryBlock chunk;
        {
            juce::MemoryOutputStream out (chunk, false);
            out.writeInt (0x21324356);   // "VC2!"
            out.writeInt ((int) text.getNumBytesAsUTF8());
            out.write (text.toRawUTF8(), text.getNumBytesAsUTF8());
            out.writeByte (0);
        }
        return chunk;
    }
}

TEST_F (HostTest, AChunkThatOnceHungTheHostIsRefusedAtOnce)
{
    instance->getParameters()[0]->setValueNotifyingHost (0.75f);
    juce::MemoryBlock before;
    ASSERT_TRUE (juce::VSTPluginFormat::getChunkData (instance.get(), before, false));

    // The chunk goes to the plug-in as it is (effSetChunk); setStateInformation would expect
    // it inside a bank file.
    const auto chunk = asChunk (textThatHungTheHost);
    {
        const Watchdog watchdog ("effSetChunk with the text that hung the host", hangLimit);
        juce::VSTPluginFormat::setChunkData (instance.get(), chunk.getData(), (int) chunk.getSize(), false);
    }

    juce::MemoryBlock after;
    ASSERT_TRUE (juce::VSTPluginFormat::getChunkData (instance.get(), after, false));
    EXPECT_EQ (after, before);
}

TEST_F (HostTest, ASettingsFileThatOnceHungTheHostIsReadAtOnce)
{
    // In the temporary home, where the plug-in looks for it.
    const auto file = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                          .getChildFile ("Morvandel").getChildFile ("DAXOvelmar").getChildFile ("settings.xml");
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    ASSERT_TRUE (file.replaceWithText (textThatHungTheHost, false, false, nullptr));   // no line-end translation

    std::unique_ptr<juce::AudioPluginInstance> another;
    juce::String error;
    {
        const Watchdog watchdog ("creating the plug-in with the text that hung the host as settings.xml", hangLimit);
        another = format.createInstanceFromDescription (description, 48000.0, 256, error);
    }

    EXPECT_NE (another, nullptr) << error;
    another.reset();
    EXPECT_TRUE (file.deleteFile());
}
