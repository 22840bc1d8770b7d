#include "tests/processor/fuzz/FuzzSupport.h"

// Preset files and clipboard text: any text must load cleanly or change nothing.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& p = FuzzSupport::processor();
    const auto* text = reinterpret_cast<const char*> (data);

    // The clipboard and the file reader only ever hand over valid text.
    if (size > (size_t) std::numeric_limits<int>::max() || ! juce::CharPointer_UTF8::isValidString (text, (int) size))
        return 0;

    p.loadStateXmlText (juce::String::fromUTF8 (text, (int) size));
    FuzzSupport::checkInvariants (p);

    p.loadStateXmlText (p.createPresetDocumentText());
    FuzzSupport::checkInvariants (p);
    return 0;
}
