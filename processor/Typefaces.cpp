#include "processor/Typefaces.h"

#include "DaxoData.h"

namespace
{
    juce::Typeface::Ptr create (const char* data, int size)
    {
        return juce::Typeface::createSystemTypefaceFor (data, (size_t) size);
    }

    /*  The faces live until JUCE shuts down rather than until static destruction: JUCE's
        leak counters for glyphs and paths go first at static destruction and would report
        every glyph still cached by a face. A later JUCE start creates them again. */
    struct EmbeddedFaces : private juce::DeletedAtShutdown
    {
        EmbeddedFaces() = default;
        ~EmbeddedFaces() override  { clearSingletonInstance(); }

        const juce::Typeface::Ptr bold          = create (DaxoData::RobotoCondensedBold_ttf, DaxoData::RobotoCondensedBold_ttfSize);
        const juce::Typeface::Ptr instanceLabel = create (DaxoData::RobotoRegular_ttf, DaxoData::RobotoRegular_ttfSize);
        const juce::Typeface::Ptr logo          = create (DaxoData::ComfortaaRegular_ttf, DaxoData::ComfortaaRegular_ttfSize);

        JUCE_DECLARE_SINGLETON (EmbeddedFaces, false)
    };

    JUCE_IMPLEMENT_SINGLETON (EmbeddedFaces)
}

const juce::Typeface::Ptr& TypefaceData::bold()           { return EmbeddedFaces::getInstance()->bold; }
const juce::Typeface::Ptr& TypefaceData::instanceLabel()  { return EmbeddedFaces::getInstance()->instanceLabel; }
const juce::Typeface::Ptr& TypefaceData::logo()           { return EmbeddedFaces::getInstance()->logo; }
