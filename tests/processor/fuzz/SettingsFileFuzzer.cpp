#include "tests/processor/fuzz/FuzzSupport.h"

#include "processor/GlobalSettingsFile.h"

// The settings file is hand-editable: whatever bytes it holds must read cleanly into options
// the window can index with, or give the values without a file.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static const juce::File file = FuzzSupport::privateHome().getChildFile ("settings.xml");

    FuzzSupport::require (file.replaceWithData (data, size));
    const auto values = GlobalSettingsFile::read (file);

    FuzzSupport::require (values.knobMode >= 0 && values.knobMode <= 2);
    FuzzSupport::require (values.needleRefreshRate >= 0 && values.needleRefreshRate <= 3);
    FuzzSupport::require (std::isfinite (values.knobSensitivity)
                          && values.knobSensitivity >= 0.3f && values.knobSensitivity <= 1.8f);
    return 0;
}
