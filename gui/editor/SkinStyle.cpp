/*
 * Holds one constant row of widget looks per skin and applies it through a single knob rule shared
 * by ordinary and trim knobs; every entry point passes the skin through WindowIndex::skin first,
 * so an out-of-range index reads the nearest row instead of running past the table.
 */
#include "gui/editor/SkinStyle.h"

#include "gui/look/GlassButton.h"
#include "gui/look/ImageTables.h"
#include "gui/look/SuperKnobComposed_Param.h"
#include "gui/look/WindowIndex.h"

namespace
{
    // The rows follow skin order 0 to 7 and the field order of SkinStyle, so inserting or moving a
    // row shifts the looks of every later skin.
    constexpr SkinStyle skinStyles[WindowIndex::numSkins] =
    {
        //  knob  pointer  bar    dome   halo  arc         indicator   separators
        {   0,    0,       false, false, 0.5f, 0xff287100, 0xff056b05, true  },
        {   0,    0,       false, false, 0.5f, 0xff31ff00, 0xff24ca24, true  },
        {   0,    0,       false, false, 1.0f, 0xff31ff00, 0xff2ec82e, true  },
        {   0,    0,       false, false, 1.0f, 0xff31ff00, 0xff2ed32e, true  },
        {   3,    0,       false, true,  0.0f, 0xff31ff00, 0xff2ed32e, false },
        {   0,    1,       false, false, 0.0f, 0xff226000, 0xff056b05, false },
        {   1,    0,       true,  false, 0.0f, 0xff31ff00, 0xff3cff3c, false },
        {   0,    1,       true,  false, 0.0f, 0xff31ff00, 0xff2bee2b, false },
    };

    // Only applyToTrimKnob sets withHalo, so ordinary knobs leave their halo alpha untouched.
    void applyKnobRule (SuperKnobComposed_Param& knob, int skin, bool withHalo)
    {
        const auto s = WindowIndex::skin (skin);
        const auto& style = skinStyles[s];

        knob.slider->vectorStyle = style.knobStyle;
        knob.dome->setVisible (style.domeShown);
        // The images are looked up with the clamped skin, the same index that picked the style
        // row.
        knob.setImages (getKnobFilmstripImage (s), getKnobCapImage (s), getKnobLayerFilmstripImage (s));

        if (withHalo)
            knob.halo.setAlpha (style.haloAlpha);

        knob.slider->pointerStyle = style.pointerStyle;
        knob.slider->showGripBar = style.pointerBar;
    }
}

const SkinStyle& SkinStyle::of (int skin) noexcept
{
    return skinStyles[WindowIndex::skin (skin)];
}

void SkinStyle::applyToGlassButton (GlassButton& button, int skin)
{
    button.setSkin (WindowIndex::skin (skin));
}

void SkinStyle::applyToKnob (SuperKnobComposed_Param& knob, int skin)
{
    applyKnobRule (knob, skin, false);
}

void SkinStyle::applyToTrimKnob (SuperKnobComposed_Param& knob, int skin)
{
    applyKnobRule (knob, skin, true);
}
