#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** The host chunk's wrapping, for tests that hand it text of their own. */
namespace HostChunk
{
    /** Wraps document text the way the host chunk does ("VC2!", the length, the text and a zero
        byte), with a length field and a magic number that can be overridden. */
    inline juce::MemoryBlock makeChunk (const juce::String& text, std::optional<juce::uint32> lengthField = {},
                                        juce::uint32 magic = 0x21324356)
    {
        juce::MemoryBlock block;
        juce::MemoryOutputStream out (block, false);
        out.writeInt ((int) magic);
        out.writeInt ((int) lengthField.value_or ((juce::uint32) text.getNumBytesAsUTF8()));
        out.write (text.toRawUTF8(), text.getNumBytesAsUTF8());
        out.writeByte (0);
        out.flush();
        return block;
    }
}
