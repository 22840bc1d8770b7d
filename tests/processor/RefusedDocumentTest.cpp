// Documents from outside that must be refused at once, whichever way they come in: as a host
// chunk, pasted text, the default file, a user preset file or the settings file.

#include <gtest/gtest.h>

#include "processor/FactoryPresets.h"
#include "processor/PresetDocument.h"
#include "tests/processor/StateTestSupport.h"
#include "tests/support/TempHome.h"
#include "tests/support/Watchdog.h"

namespace
{
    using namespace std::chrono_literals;

    // Attributes that would change the instance, the default document and the settings if the
    // document were read at all.
    const juce::String effect = "presetname=\"Read\" InstanceLabel=\"read\" Skin=\"5\" MeterType=\"4\" GUIsize=\"3\""
                                " TrimL=\"6\" RiseVU=\"20\" setTooltips=\"1\" setKnobMode=\"2\" needleRefreshRate=\"3\"";

    juce::String element (const juce::String& content)
    {
        return "<MorvandelDAXOvelmar " + effect + ">" + content + "</MorvandelDAXOvelmar>";
    }

    struct Shape
    {
        const char* what;
        juce::String text;
    };

    std::vector<Shape> refusedShapes()
    {
        juce::MemoryOutputStream manyAttributes;
        manyAttributes << "<MorvandelDAXOvelmar " << effect;

        for (int i = 0; i < 500000; ++i)
            manyAttributes << " a" << i << "=\"\"";

        manyAttributes << "/>";

        return {
            // Found by fuzzing the settings file: JUCE's reader never returned on it.
            { "the text that hung the host",
              "<.xn><?\n\"\n\rA>\r\n<MorvandelDAXOvelmttVVVVVVVVVV&VVVVVVVVVViMon<r;gsan\n\"ste?> .>\n" },
            { "a processing instruction between text", element ("text<?pi?>more") },
            { "a processing instruction after the element", "<MorvandelDAXOvelmar " + effect + "/><?pi?>" },
            { "an entity that names itself",
              "<!DOCTYPE a [<!ENTITY x \"&x;\">]><MorvandelDAXOvelmar " + effect + " InstanceLabel=\"&x;\"/>" },
            { "entities that expand a hundredfold",
              "<!DOCTYPE a [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
              "<MorvandelDAXOvelmar " + effect + " presetname=\"&b;\"/>" },
            { "65 elements", element (juce::String::repeatedString ("<a/>", 64)) },
            { "elements nested 200000 deep",
              element (juce::String::repeatedString ("<a>", 200000) + juce::String::repeatedString ("</a>", 200000)) },
            { "more than the size limit",
              "<MorvandelDAXOvelmar " + effect + " x=\"" + juce::String::repeatedString ("x", PresetDocument::maxDocumentBytes) + "\"/>" },
            // Each attribute once walked the whole list again: hours for a file of a few megabytes.
            { "500000 attributes", manyAttributes.toString() },
            { "a second element", "<MorvandelDAXOvelmar " + effect + "/><MorvandelDAXOvelmar Skin=\"6\"/>" },
            { "a cut-off document", element ({}).dropLastCharacters (2) },
        };
    }

    /** Far above any real duration, even under the sanitizers. */
    constexpr auto limit = 60s;

    void writeAsItIs (const juce::File& file, const juce::String& text)
    {
        ASSERT_TRUE (file.replaceWithText (text, false, false, nullptr));   // no line-end translation
    }

    std::string step (const Shape& shape, const char* path)
    {
        return std::string (shape.what) + " as " + path;
    }
}

TEST (RefusedDocuments, ReturnAtOnceAndChangeNothingOnEveryPath)
{
    using StateTestSupport::snapshotOf;

    for (const auto& shape : refusedShapes())
    {
        SCOPED_TRACE (shape.what);
        TempHome home;

        Processor processor;
        const auto untouched = snapshotOf (processor);
        const juce::XmlElement builtInDefaults (processor.defaultStateXml);

        {
            const Watchdog watchdog (step (shape, "host chunk"), limit);
            const auto chunk = StateTestSupport::makeChunk (shape.text);
            processor.setStateInformation (chunk.getData(), (int) chunk.getSize());
        }
        EXPECT_EQ (snapshotOf (processor), untouched) << "host chunk";

        {
            const Watchdog watchdog (step (shape, "pasted text"), limit);
            processor.loadStateXmlText (shape.text);
        }
        EXPECT_EQ (snapshotOf (processor), untouched) << "pasted text";

        ASSERT_TRUE (Processor::getUserPresetFolder().createDirectory());
        writeAsItIs (Processor::getDefaultFile(), shape.text);
        {
            const Watchdog watchdog (step (shape, "default file"), limit);
            processor.mergeDefaultFile();
        }
        EXPECT_TRUE (processor.defaultStateXml.isEquivalentTo (&builtInDefaults, false)) << "default file";

        writeAsItIs (Processor::getUserPresetFolder().getChildFile ("shape.xml"), shape.text);
        {
            const Watchdog watchdog (step (shape, "user preset file"), limit);
            processor.rebuildPresetList();
        }
        EXPECT_EQ (processor.numPresets, numFactoryPresets) << "user preset file";

        writeAsItIs (Processor::getSettingsFile(), shape.text);
        {
            const Watchdog watchdog (step (shape, "settings file"), limit);
            processor.readGlobalSettings();
        }
        const auto& settings = *processor.globalSettings;
        EXPECT_FALSE (settings.tooltips.get()) << "settings file";
        EXPECT_EQ (settings.knobMode.get(), 0) << "settings file";
        EXPECT_EQ (settings.needleRefreshRate.get(), 1) << "settings file";
        EXPECT_FLOAT_EQ (settings.knobSensitivity.get(), 1.0f) << "settings file";

        // All the files at once, as a host creates the plug-in.
        {
            const Watchdog watchdog (step (shape, "files of a new instance"), limit);
            Processor another;
        }
        EXPECT_EQ (snapshotOf (processor), untouched);
    }
}
