/*
 * Tests how the processor reads its settings file into one GlobalSettings object that every
 * Processor shares. Each test runs under a TempHome and writes the file into that home's data
 * folder. optionsOf and expectOptions then compare the seven options against plain Options values.
 * The reading test first puts each case in a known state with the full file. Other tests cover
 * non-files in the file's place, shared-object reference counts, and the fresh object read once
 * the last holder is released.
 */
#include <gtest/gtest.h>

#include "processor/PresetDocument.h"
#include "processor/Processor.h"
#include "tests/support/TempHome.h"

#include <functional>
#include <optional>

#include <sys/stat.h>

namespace
{
    /** The seven options as plain values, for comparing against the shared object. */
    struct Options
    {
        // These member defaults are the values expected when no file is read: the "no file",
        // "empty file" and "unparsable text" cases, any non-file in the file's place, and a lone
        // instance after the file is deleted all compare against Options {}.
        bool tooltips = false, useOpenGL = false, disableHidden = false, standardFont = false;
        int knobMode = 0, refreshRate = 1;
        float sensitivity = 1.0f;
    };

    // Aggregate initialisation fills fields by position, so this list must follow the order of
    // Options: the four flags, then knobMode, needleRefreshRate and knobSensitivity.
    Options optionsOf (const GlobalSettings& g)
    {
        return { g.tooltips, g.useOpenGL, g.disableParamsIfHiddenOnGUI, g.instanceLabelUsesStandardFont,
                 g.knobMode, g.needleRefreshRate, g.knobSensitivity };
    }

    // Each field is checked on its own so a failure names the option. Sensitivity uses
    // EXPECT_FLOAT_EQ, a comparison within a few units in the last place, because it is parsed
    // from text such as "1.5".
    void expectOptions (const GlobalSettings& g, const Options& e)
    {
        const auto o = optionsOf (g);
        EXPECT_EQ (o.tooltips, e.tooltips);
        EXPECT_EQ (o.useOpenGL, e.useOpenGL);
        EXPECT_EQ (o.disableHidden, e.disableHidden);
        EXPECT_EQ (o.standardFont, e.standardFont);
        EXPECT_EQ (o.knobMode, e.knobMode);
        EXPECT_EQ (o.refreshRate, e.refreshRate);
        EXPECT_FLOAT_EQ (o.sensitivity, e.sensitivity);
    }

    /** A file as the settings page writes it, every option away from its missing-key value. */
    const char* const fullFile =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "<MorvandelDAXOvelmarSettings setKnobMode=\"2\" setKnobSensitivity=\"1.5\" needleRefreshRate=\"3\"\r\n"
        "    disableParamsIfHiddenOnGUI=\"1\" setTooltips=\"1\" instanceLabelUsesStandardFont=\"1\"\r\n"
        "    useOpenGL=\"1\"/>\r\n";

    // Matches fullFile field by field: all four flags set, knob mode 2, refresh rate 3,
    // sensitivity 1.5.
    const Options fullOptions { true, true, true, true, 2, 3, 1.5f };

    /** Settings file text with one root element holding the given attributes. */
    juce::String settingsWith (const juce::String& attributes, const juce::String& tag = "MorvandelDAXOvelmarSettings")
    {
        // The default tag is the root tag of fullFile; the "foreign root tag" case passes another
        // one.
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + tag + " " + attributes + "/>\n";
    }

    class GlobalSettingsFixture : public testing::Test
    {
    protected:
        TempHome home;

        juce::File settingsFile() const { return home.dataFolder().getChildFile ("settings.xml"); }

        void writeSettings (const juce::String& text) const
        {
            // ASSERT_TRUE inside a void helper returns only from this helper, so the calling test
            // carries on after a failed write.
            ASSERT_TRUE (settingsFile().getParentDirectory().createDirectory());
            ASSERT_TRUE (settingsFile().replaceWithText (text));
        }
    };
}

//==============================================================================
TEST_F (GlobalSettingsFixture, SettingsFileLiesInTheProgramDataFolder)
{
    // The path is fixed below the home folder's .config, so it follows whatever home TempHome
    // provides.
    EXPECT_EQ (Processor::getSettingsFile(),
               home.home().getChildFile (".config/Morvandel/DAXOvelmar/settings.xml"));
}

TEST_F (GlobalSettingsFixture, ReadingTheSettingsFile)
{
    struct Case
    {
        const char* what;
        std::optional<juce::String> text;     // no value: no file at all
        Options expected;
    };

    const Options none;                                   // values without a settings file
    // Refresh rate 0 and sensitivity 0.3 differ from the no-file values 1 and 1.0, so a root
    // without keys is really read and not treated like a missing file.
    const Options emptyRoot { false, false, false, false, 0, 0, 0.3f };   // a file without keys

    // Parses fullFile, drops one attribute and serialises it again, so each "missing" case differs
    // from the full file in that key alone.
    auto without = [] (const char* key)
    {
        auto xml = juce::parseXML (fullFile);
        xml->removeAttribute (key);
        return xml->toString();
    };

    auto fullWith = [] (const char* key, const char* value)
    {
        auto xml = juce::parseXML (fullFile);
        xml->setAttribute (key, value);
        return xml->toString();
    };

    // Copies fullOptions and applies the one change a case expects.
    auto full = [] (auto change) { auto o = fullOptions; change (o); return o; };

    // The expectations give the reading rules. Sensitivity is kept within 0.3 to 1.8: "2.5" and
    // "1e300" give 1.8, "0.1" gives 0.3. Text, nan, infinities and "1e4294967301" fall back to
    // 0.3. Knob mode is kept within 0 to 2 and refresh rate within 0 to 3, with " 1.9x" read as 1.
    // "True" and "  y" count as true, while "2", "nan", "false" and "0" count as false. Keys match
    // with case, and a foreign root tag is still read.
    const Case cases[] =
    {
        { "no file",                   std::nullopt,                       none },
        { "empty file",                juce::String(),                     none },
        { "unparsable text",           juce::String ("setTooltips=1 <"),  none },
        { "complete file",             juce::String (fullFile),            fullOptions },
        { "foreign root tag",          settingsWith ("setTooltips=\"1\" setKnobMode=\"1\"", "SomethingElse"),
                                       { true, false, false, false, 1, 0, 0.3f } },
        { "no keys",                   settingsWith (""),                  emptyRoot },
        { "tooltips only",             settingsWith ("setTooltips=\"yes\""), { true, false, false, false, 0, 0, 0.3f } },
        { "keys compare with case",    settingsWith ("settooltips=\"1\" UseOpenGL=\"1\""), emptyRoot },

        { "missing setKnobSensitivity",            without ("setKnobSensitivity"),            full ([] (Options& o) { o.sensitivity = 0.3f; }) },
        { "missing setKnobMode",                   without ("setKnobMode"),                   full ([] (Options& o) { o.knobMode = 0; }) },
        { "missing needleRefreshRate",             without ("needleRefreshRate"),             full ([] (Options& o) { o.refreshRate = 0; }) },
        { "missing setTooltips",                   without ("setTooltips"),                   full ([] (Options& o) { o.tooltips = false; }) },
        { "missing instanceLabelUsesStandardFont", without ("instanceLabelUsesStandardFont"), full ([] (Options& o) { o.standardFont = false; }) },
        { "missing disableParamsIfHiddenOnGUI",    without ("disableParamsIfHiddenOnGUI"),    full ([] (Options& o) { o.disableHidden = false; }) },
        { "missing useOpenGL",                     without ("useOpenGL"),                     full ([] (Options& o) { o.useOpenGL = false; }) },

        { "sensitivity above range",   fullWith ("setKnobSensitivity", "2.5"),   full ([] (Options& o) { o.sensitivity = 1.8f; }) },
        { "sensitivity below range",   fullWith ("setKnobSensitivity", "0.1"),   full ([] (Options& o) { o.sensitivity = 0.3f; }) },
        { "sensitivity inside",        fullWith ("setKnobSensitivity", "1.25"),  full ([] (Options& o) { o.sensitivity = 1.25f; }) },
        { "sensitivity not a number",  fullWith ("setKnobSensitivity", "fast"),  full ([] (Options& o) { o.sensitivity = 0.3f; }) },
        { "sensitivity nan",           fullWith ("setKnobSensitivity", "nan"),   full ([] (Options& o) { o.sensitivity = 0.3f; }) },
        { "sensitivity inf",           fullWith ("setKnobSensitivity", "inf"),   full ([] (Options& o) { o.sensitivity = 0.3f; }) },
        { "sensitivity -inf",          fullWith ("setKnobSensitivity", "-inf"),  full ([] (Options& o) { o.sensitivity = 0.3f; }) },
        { "sensitivity huge",          fullWith ("setKnobSensitivity", "1e300"), full ([] (Options& o) { o.sensitivity = 1.8f; }) },
        { "sensitivity long exponent", fullWith ("setKnobSensitivity", "1e4294967301"), full ([] (Options& o) { o.sensitivity = 0.3f; }) },

        { "knob mode above range",     fullWith ("setKnobMode", "7"),            full ([] (Options& o) { o.knobMode = 2; }) },
        { "knob mode negative",        fullWith ("setKnobMode", "-1"),           full ([] (Options& o) { o.knobMode = 0; }) },
        { "knob mode overflowing",     fullWith ("setKnobMode", "99999999999999999999"), full ([] (Options& o) { o.knobMode = 2; }) },
        { "knob mode leading integer", fullWith ("setKnobMode", " 1.9x"),        full ([] (Options& o) { o.knobMode = 1; }) },
        { "knob mode nan",             fullWith ("setKnobMode", "nan"),          full ([] (Options& o) { o.knobMode = 0; }) },
        { "refresh rate above range",  fullWith ("needleRefreshRate", "9"),      full ([] (Options& o) { o.refreshRate = 3; }) },
        { "refresh rate negative",     fullWith ("needleRefreshRate", "-4"),     full ([] (Options& o) { o.refreshRate = 0; }) },
        { "refresh rate inside",       fullWith ("needleRefreshRate", "2"),      full ([] (Options& o) { o.refreshRate = 2; }) },
        { "refresh rate inf",          fullWith ("needleRefreshRate", "inf"),    full ([] (Options& o) { o.refreshRate = 0; }) },

        { "OpenGL True",               fullWith ("useOpenGL", "True"),           fullOptions },
        { "OpenGL false",              fullWith ("useOpenGL", "false"),          full ([] (Options& o) { o.useOpenGL = false; }) },
        { "OpenGL 0",                  fullWith ("useOpenGL", "0"),              full ([] (Options& o) { o.useOpenGL = false; }) },
        { "tooltips 2",                fullWith ("setTooltips", "2"),            full ([] (Options& o) { o.tooltips = false; }) },
        { "hidden params blank yes",   fullWith ("disableParamsIfHiddenOnGUI", "  y"), fullOptions },
        { "standard font nan",         fullWith ("instanceLabelUsesStandardFont", "nan"), full ([] (Options& o) { o.standardFont = false; }) },
    };

    // A single instance serves every case; readGlobalSettings re-reads the file into the object it
    // shares.
    Processor processor;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);

        // Every case starts from a different state, so nothing can stick from a read before.
        writeSettings (fullFile);
        // Reading the full file first means a read that kept earlier values would show up. For
        // example, "no file" would then report tooltips true instead of false.
        processor.readGlobalSettings();
        // A missing value deletes the file, while an empty string writes an empty one, so the two
        // cases differ.
        if (c.text.has_value())
            writeSettings (*c.text);
        else
            settingsFile().deleteFile();

        processor.readGlobalSettings();
        expectOptions (*processor.globalSettings, c.expected);

        // A new instance reads the same file into the same shared object.
        Processor another;
        // Constructing another instance reads the same file into the shared object, so the first
        // instance must still see the case's values.
        expectOptions (*processor.globalSettings, c.expected);
    }
}

// Whatever sits in the file's place, a new instance is built at once with the values without a
// file: a pipe must not block the host, a device or a huge file must not exhaust its memory.
TEST_F (GlobalSettingsFixture, SomethingOtherThanAFileInItsPlaceGivesTheDefaults)
{
    const auto file = settingsFile();
    ASSERT_TRUE (file.getParentDirectory().createDirectory());

    // Each maker puts something that is not a regular settings file at the path: a directory, a
    // FIFO with mode 0600, a symbolic link to /dev/zero, or a well-formed file too large to read.
    const std::function<bool()> makers[] = {
        [&] { return file.createDirectory().wasOk(); },
        [&] { return ::mkfifo (file.getFullPathName().toRawUTF8(), 0600) == 0; },
        [&] { return juce::File ("/dev/zero").createSymbolicLink (file, true); },
        [&] {   // a well-formed file, only too large to be a settings file
            juce::FileOutputStream out (file);
            out << settingsWith ("setTooltips=\"1\"");
            // The padding alone is maxDocumentBytes long, so with the XML text in front the file
            // exceeds the limit by that text's length.
            juce::MemoryBlock padding ((size_t) PresetDocument::maxDocumentBytes, false);
            padding.fillWith (' ');
            out.write (padding.getData(), padding.getSize());
            return out.getStatus().wasOk();
        },
    };

    for (size_t i = 0; i < std::size (makers); ++i)
    {
        SCOPED_TRACE (i);
        ASSERT_TRUE (makers[i]());
        Processor processor;
        // The instance is built in this thread; a read that blocked on the FIFO or kept reading
        // /dev/zero would keep this line from being reached.
        expectOptions (*processor.globalSettings, Options {});
        // A directory needs deleteRecursively; the FIFO, the link and the large file are removed
        // with deleteFile.
        EXPECT_TRUE (file.isDirectory() ? file.deleteRecursively() : file.deleteFile());
    }
}

//==============================================================================
TEST_F (GlobalSettingsFixture, InstancesShareOneObject)
{
    writeSettings (settingsWith ("needleRefreshRate=\"2\" setKnobMode=\"1\""));

    auto first = std::make_unique<Processor>();
    auto second = std::make_unique<Processor>();
    // Equal addresses show that both instances hold one object.
    ASSERT_EQ (&first->globalSettings.get(), &second->globalSettings.get());
    EXPECT_EQ (first->globalSettings.getReferenceCount(), 2);
    EXPECT_EQ (first->globalSettings->needleRefreshRate.get(), 2);

    // A read by one instance changes what every instance sees.
    writeSettings (settingsWith ("needleRefreshRate=\"3\" setKnobMode=\"2\""));
    // The read through the second instance must be visible through the first.
    second->readGlobalSettings();
    EXPECT_EQ (first->globalSettings->needleRefreshRate.get(), 3);
    EXPECT_EQ (first->globalSettings->knobMode.get(), 2);

    // So does creating another instance.
    writeSettings (settingsWith ("needleRefreshRate=\"1\" setTooltips=\"1\""));
    {
        Processor third;
        // Constructing the third instance raised the count to 3 and re-read the file.
        EXPECT_EQ (first->globalSettings.getReferenceCount(), 3);
    }
    // The third instance is gone, but the values it read stay in the shared object.
    EXPECT_EQ (first->globalSettings->needleRefreshRate.get(), 1);
    EXPECT_TRUE (first->globalSettings->tooltips.get());

    // The object outlives either instance alone.
    first.reset();
    // With the first instance released, the second is the only holder left.
    EXPECT_EQ (second->globalSettings.getReferenceCount(), 1);
    EXPECT_EQ (second->globalSettings->needleRefreshRate.get(), 1);
}

TEST_F (GlobalSettingsFixture, AfterTheLastInstanceANewObjectIsReadFromTheFile)
{
    writeSettings (fullFile);
    {
        Processor a, b;
        expectOptions (*a.globalSettings, fullOptions);
    }

    // Released with the last instance, the next one starts from a new object and the file.
    writeSettings (settingsWith ("needleRefreshRate=\"2\""));
    {
        juce::SharedResourcePointer<GlobalSettings> probe;
        EXPECT_EQ (probe.getReferenceCount(), 1);
        // Sensitivity is 0.0 here, not 1.0 or 0.3. A bare SharedResourcePointer constructs the
        // object without reading the file, and the count of 1 shows the earlier object was
        // released.
        expectOptions (*probe, { false, false, false, false, 0, 0, 0.0f });   // fresh: all zero

        Processor c;
        EXPECT_EQ (&c.globalSettings.get(), &probe.get());
        // The instance joins the probe's object and reads the file: refresh rate 2 from the file,
        // with the keys it lacks giving 0 and sensitivity 0.3.
        expectOptions (*c.globalSettings, { false, false, false, false, 0, 2, 0.3f });
    }

    settingsFile().deleteFile();
    Processor d;
    // With no other holder and no file, this instance gets a new object holding the no-file
    // values.
    EXPECT_EQ (d.globalSettings.getReferenceCount(), 1);
    expectOptions (*d.globalSettings, Options {});
}
