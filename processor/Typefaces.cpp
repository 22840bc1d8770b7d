#include "processor/Typefaces.h"

#include "DaxoData.h"

namespace
{
    juce::Typeface::Ptr create (const char* data, int size)
    {
        return juce::Typeface::createSystemTypefaceFor (data, (size_t) size);
    }
}

const juce::Typeface::Ptr& TypefaceData::bold()
{
    static const juce::Typeface::Ptr face = create (DaxoData::RobotoCondensedBold_ttf,
                                                    DaxoData::RobotoCondensedBold_ttfSize);
    return face;
}

const juce::Typeface::Ptr& TypefaceData::instanceLabel()
{
    static const juce::Typeface::Ptr face = create (DaxoData::RobotoRegular_ttf,
                                                    DaxoData::RobotoRegular_ttfSize);
    return face;
}

const juce::Typeface::Ptr& TypefaceData::logo()
{
    static const juce::Typeface::Ptr face = create (DaxoData::ComfortaaRegular_ttf,
                                                    DaxoData::ComfortaaRegular_ttfSize);
    return face;
}
