#include "processor/Processor.h"
#include "processor/AtomicFileWriter.h"
#include "processor/FactoryPresets.h"
#include "processor/PresetDocument.h"

static_assert (std::extent_v<decltype (Processor::factoryPresetXml)> == (size_t) numFactoryPresets,
               "one slot per factory preset");

//==============================================================================
juce::File Processor::getDataFolder()
{
    const auto base = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getFullPathName();

    // Without an app-data location the concatenation would name a folder at the root.
    if (base.isEmpty() || ! juce::File::isAbsolutePath (base))
        return {};

    return juce::File (base + "/Morvandel/" + "DAXOvelmar");
}

juce::File Processor::getDefaultFile()
{
    const auto folder = getDataFolder();
    return folder == juce::File() ? juce::File() : folder.getChildFile ("default.xml");
}

juce::File Processor::getUserPresetFolder()
{
    const auto folder = getDataFolder();
    return folder == juce::File() ? juce::File() : folder.getChildFile ("UserPresets");
}

juce::File Processor::getUserPresetFile (const juce::String& name)
{
    const auto folder = getUserPresetFolder();

    // The name becomes a file name as it is: it must stay a single, visible entry of the
    // preset folder (no separators, no "..", no hidden name the scan would skip).
    if (folder == juce::File() || name.isEmpty() || name.startsWithChar ('.')
         || name.containsAnyOf ("/\\") || name.getNumBytesAsUTF8() > 200)
        return {};

    for (auto p = name.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();

        if (c < 0x20 || c == 0x7f)
            return {};
    }

    const auto file = folder.getChildFile (name + ".xml");
    return file.getParentDirectory() == folder ? file : juce::File();
}

//==============================================================================
void Processor::mergeDefaultFile()
{
    const auto text = PresetDocument::readDocumentFile (getDefaultFile());

    if (! text.has_value())
        return;

    const auto xml = PresetDocument::parse (*text);

    if (xml == nullptr)
        return;

    // Any root tag will do; values are checked when they are used, not here.
    for (int i = 0; i < xml->getNumAttributes(); ++i)
    {
        const auto& name = xml->getAttributeName (i);
        defaultStateXml.setAttribute (name, xml->getStringAttribute (name));
    }
}

void Processor::buildFactoryPresetList()
{
    for (int i = 0; i < numFactoryPresets; ++i)
    {
        factoryPresetXml[i] = PresetDocument::parse (factoryPresetSources[i]);
        jassert (factoryPresetXml[i] != nullptr);
    }

    factoryPresetTexts.clear();

    for (const auto& xml : factoryPresetXml)
        factoryPresetTexts.add (xml != nullptr ? xml->toString() : juce::String());
}

void Processor::scanUserPresets()
{
    userPresetNames.clear();
    userPresetTexts.clear();

    const auto folder = getUserPresetFolder();

    if (folder == juce::File() || ! folder.isDirectory())
        return;

    const auto files = folder.findChildFiles (juce::File::findFiles | juce::File::ignoreHiddenFiles, false, "*",
                                              juce::File::FollowSymlinks::yes);

    for (const auto& file : files)
    {
        // Keeps saving over a read-only preset possible, for its owner only.
        AtomicFileWriter::grantOwnerWrite (file);

        if (! file.hasFileExtension ("xml"))
            continue;

        const auto text = PresetDocument::readDocumentFile (file);

        if (! text.has_value())
            continue;

        const auto xml = PresetDocument::parse (*text);

        if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase (PresetDocument::rootTag))
            continue;

        userPresetNames.add (file.getFileNameWithoutExtension());
        userPresetTexts.add (*text);
    }
}

void Processor::rebuildPresetList()
{
    presetTexts.clear();
    buildFactoryPresetList();
    presetTexts.addArray (factoryPresetTexts);
    scanUserPresets();
    presetTexts.addArray (userPresetTexts);
    numPresets = presetTexts.size();

    // A preset file may have gone since it was chosen; never leave the number past the list.
    lastPresetNumber = juce::jlimit (-1, numPresets - 1, lastPresetNumber.get());
}

//==============================================================================
juce::String Processor::createPresetDocumentText()
{
    juce::XmlElement xml (PresetDocument::rootTag);
    writeStateXml (xml);
    return xml.toString();
}

bool Processor::writePresetFile (const juce::File& file)
{
    return AtomicFileWriter::writeText (file, createPresetDocumentText());
}

bool Processor::saveAsDefault()
{
    const auto previousName = presetName.get();
    presetName = "DEFAULT";

    // A default that was not written must not become the default either.
    if (! writePresetFile (getDefaultFile()))
    {
        presetName = previousName;
        return false;
    }

    mergeDefaultFile();
    applyInstanceAttributes (defaultStateXml);
    return true;
}

bool Processor::saveUserPreset (const juce::String& name)
{
    const auto file = getUserPresetFile (name);

    if (file == juce::File())
        return false;

    presetName = name;
    const auto written = writePresetFile (file);
    rebuildPresetList();
    return written;
}
