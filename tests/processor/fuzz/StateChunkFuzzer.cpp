#include "tests/processor/fuzz/FuzzSupport.h"

// Host chunks: whatever bytes a host hands back must restore cleanly or change nothing.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& p = FuzzSupport::processor();

    if (size > (size_t) std::numeric_limits<int>::max())
        return 0;

    p.setStateInformation (data, (int) size);
    FuzzSupport::checkInvariants (p);

    juce::MemoryBlock saved;
    p.getStateInformation (saved);
    p.setStateInformation (saved.getData(), (int) saved.getSize());
    FuzzSupport::checkInvariants (p);
    return 0;
}
