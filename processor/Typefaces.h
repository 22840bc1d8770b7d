#pragma once

#include <juce_graphics/juce_graphics.h>

/*  The three embedded typefaces. Each is created from its embedded font file on first use
    (not during static initialisation) and then shared by every instance until the program
    is unloaded. Build fonts on them with juce::Font (typeface) and set the height needed.
*/

/** The house face (narrow bold sans-serif): look-and-feels, glass buttons, meter scales, "DAXO". */
const juce::Typeface::Ptr& boldTypeface();

/** The regular face of the instance label (used unless the standard font is chosen). */
const juce::Typeface::Ptr& instanceLabelTypeface();

/** The display face of the maker's name "Morvandel". */
const juce::Typeface::Ptr& logoTypeface();

// Other names under which parts of the window refer to the same three faces.
inline const juce::Typeface::Ptr& embeddedTypeface1()  { return boldTypeface(); }
inline const juce::Typeface::Ptr& embeddedTypeface2()  { return instanceLabelTypeface(); }
inline const juce::Typeface::Ptr& embeddedTypeface3()  { return logoTypeface(); }
inline const juce::Typeface::Ptr& standardTypeface()   { return boldTypeface(); }
inline const juce::Typeface::Ptr& labelTypeface()      { return instanceLabelTypeface(); }
inline const juce::Typeface::Ptr& scriptTypeface()     { return logoTypeface(); }
