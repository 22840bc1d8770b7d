#pragma once

#include <juce_graphics/juce_graphics.h>

/*  The three embedded typefaces. Each is created from its embedded font file on first use
    (not during static initialisation) and then shared by every instance until JUCE shuts
    down with the last instance. Use them like typeface pointers:
        juce::Font font (boldTypeface);        // or boldTypeface()
        font.setHeight (18.0f);
*/

/** Handle of one embedded typeface; a constant, so it exists before any code runs. */
class EmbeddedTypeface
{
public:
    /** Function that creates (once) and returns the typeface. */
    using Factory = const juce::Typeface::Ptr& (*)();

    /** Wraps the factory of one typeface. */
    constexpr explicit EmbeddedTypeface (Factory f) noexcept : factory (f) {}

    /** The typeface, created on the first call. */
    const juce::Typeface::Ptr& operator()() const     { return factory(); }

    /** The typeface, created on the first use. */
    operator juce::Typeface::Ptr() const               { return factory(); }

    /** The raw typeface pointer, created on the first use. */
    juce::Typeface* get() const                        { return factory().get(); }

private:
    Factory factory;
};

namespace TypefaceData
{
    /** Creates the typefaces from the embedded font files (once each). */
    const juce::Typeface::Ptr& bold();
    const juce::Typeface::Ptr& instanceLabel();
    const juce::Typeface::Ptr& logo();
}

/** The house face (narrow bold sans-serif): look-and-feels, glass buttons, meter scales, "DAXO". */
inline constexpr EmbeddedTypeface boldTypeface { &TypefaceData::bold };

/** The regular face of the instance label (used unless the standard font is chosen). */
inline constexpr EmbeddedTypeface instanceLabelTypeface { &TypefaceData::instanceLabel };

/** The display face of the maker's name "Morvandel". */
inline constexpr EmbeddedTypeface logoTypeface { &TypefaceData::logo };

// Other names under which parts of the window refer to the same three faces.
inline constexpr EmbeddedTypeface embeddedTypeface1 = boldTypeface;
inline constexpr EmbeddedTypeface embeddedTypeface2 = instanceLabelTypeface;
inline constexpr EmbeddedTypeface embeddedTypeface3 = logoTypeface;
inline constexpr EmbeddedTypeface standardTypeface  = boldTypeface;
inline constexpr EmbeddedTypeface labelTypeface     = instanceLabelTypeface;
inline constexpr EmbeddedTypeface scriptTypeface    = logoTypeface;
