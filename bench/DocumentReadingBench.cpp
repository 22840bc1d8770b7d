#include <benchmark/benchmark.h>

#include "processor/FactoryPresets.h"
#include "processor/PresetDocument.h"

// Reading a document from outside (chunk, file or pasted text). Shape 0 is a factory preset;
// shapes 1 to 4 fill the size limit in the ways that cost the reader most: sibling elements,
// nested elements, attributes, and one long value. Each of 1 to 3 is refused, but only after
// pugixml has read it all; 4 is read.
static juce::String documentOfShape (int shape)
{
    if (shape == 0)
        return factoryPresetSources[0];

    const auto limit = (size_t) PresetDocument::maxDocumentBytes - 64;
    juce::MemoryOutputStream text;
    text << "<MorvandelDAXOvelmar Skin=\"1\"";

    if (shape == 1)
    {
        text << ">";
        while (text.getDataSize() < limit)
            text << "<a/>";
        text << "</MorvandelDAXOvelmar>";
    }
    else if (shape == 2)
    {
        text << ">";
        const auto depth = (int) (limit - text.getDataSize()) / 7;
        for (int i = 0; i < depth; ++i)
            text << "<a>";
        for (int i = 0; i < depth; ++i)
            text << "</a>";
        text << "</MorvandelDAXOvelmar>";
    }
    else if (shape == 3)
    {
        for (int i = 0; text.getDataSize() < limit; ++i)
            text << " a" << i << "=\"\"";
        text << "/>";
    }
    else
    {
        text << " InstanceLabel=\"";
        text.writeRepeatedByte ('x', limit - text.getDataSize());
        text << "\"/>";
    }

    return text.toUTF8();
}

static void ReadDocument (benchmark::State& state)
{
    const auto text = documentOfShape ((int) state.range (0));

    for (auto _ : state)
        benchmark::DoNotOptimize (PresetDocument::parse (text));

    state.SetBytesProcessed ((int64_t) state.iterations() * (int64_t) text.getNumBytesAsUTF8());
}

BENCHMARK (ReadDocument)->ArgName ("shape")->DenseRange (0, 4)->Unit (benchmark::kMillisecond);
