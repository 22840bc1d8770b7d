#include "processor/GlobalSettingsFile.h"

#include <cmath>
#include <cstdlib>

#include "processor/PresetDocument.h"

namespace
{
    /** Leading integer of an attribute, 0 when absent or not a number; saturates instead of overflowing. */
    long long readInteger (const juce::XmlElement& xml, const char* key)
    {
        return std::strtoll (xml.getStringAttribute (key).toRawUTF8(), nullptr, 10);
    }
}

GlobalSettingsFile::Values GlobalSettingsFile::read (const juce::File& file)
{
    if (file == juce::File())
        return {};

    if (const auto text = PresetDocument::readDocumentFile (file))
        if (const auto xml = PresetDocument::parse (*text))
            return parse (*xml);

    return {};
}

GlobalSettingsFile::Values GlobalSettingsFile::parse (const juce::XmlElement& xml)
{
    Values s;

    // A missing key reads as 0 here, so a file without it gives the lowest sensitivity.
    const auto sensitivity = PresetDocument::readNumber (xml, "setKnobSensitivity").value_or (0.0);
    s.knobSensitivity = juce::jlimit (0.3f, 1.8f, (float) juce::jlimit (-1.0, 2.0, sensitivity));

    // Both are indices into the window's tables of three knob modes and four refresh rates.
    s.knobMode = (int) juce::jlimit (0LL, 2LL, readInteger (xml, "setKnobMode"));
    s.needleRefreshRate = (int) juce::jlimit (0LL, 3LL, readInteger (xml, "needleRefreshRate"));

    s.tooltips = xml.getBoolAttribute ("setTooltips", false);
    s.instanceLabelUsesStandardFont = xml.getBoolAttribute ("instanceLabelUsesStandardFont", false);
    s.disableParamsIfHiddenOnGUI = xml.getBoolAttribute ("disableParamsIfHiddenOnGUI", false);
    s.useOpenGL = xml.getBoolAttribute ("useOpenGL", false);
    return s;
}

void GlobalSettingsFile::store (GlobalSettings& shared, const Values& values)
{
    shared.tooltips = values.tooltips;
    shared.useOpenGL = values.useOpenGL;
    shared.disableParamsIfHiddenOnGUI = values.disableParamsIfHiddenOnGUI;
    shared.instanceLabelUsesStandardFont = values.instanceLabelUsesStandardFont;
    shared.knobMode = values.knobMode;
    shared.needleRefreshRate = values.needleRefreshRate;
    shared.knobSensitivity = values.knobSensitivity;
}
