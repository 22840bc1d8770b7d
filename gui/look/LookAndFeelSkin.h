#pragma once

#include "gui/look/ColourRun.h"
#include "gui/look/LookAndFeelMorvandel.h"

/**
    The look-and-feel of one of the eight window skins, built from the skin tables.

    Skins 0 to 3 are image skins (combo boxes show embedded faces), skins 4 to 7 colour skins.
    The constructor sets the faces, the combo-box style and the skin's colour run; everything
    else, drawing included, is LookAndFeelMorvandel's. The window uses the named classes
    LookAndFeelSkin0 ... LookAndFeelSkin7 below, which only pick their row of the tables.
*/
class LookAndFeelSkin : public LookAndFeelMorvandel
{
public:
    /** Number of skins. */
    static constexpr int numSkins = ColourRun::numSkins;

    /** Builds the look-and-feel of a skin; an index outside 0..7 gives the nearest skin. */
    explicit LookAndFeelSkin (int skinIndex);

    /** Destructor. */
    ~LookAndFeelSkin() override;

    /** The colour run that the skin constructors perform, one column per skin. */
    static const ColourRun& colourRun();

    /** The combo-box drawing style of a skin (clamped like the constructor). */
    static int comboBoxStyleFor (int skinIndex) noexcept;

    /** The image-table entry whose faces a skin shows, or -1 for a colour skin (clamped like the constructor). */
    static int comboBoxImageIndexFor (int skinIndex) noexcept;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LookAndFeelSkin)
};

/** Skin 0: image skin, black ink on light faces. */
class LookAndFeelSkin0 : public LookAndFeelSkin { public: /** Builds skin 0. */ LookAndFeelSkin0() : LookAndFeelSkin (0) {} };
/** Skin 1: image skin. */
class LookAndFeelSkin1 : public LookAndFeelSkin { public: /** Builds skin 1. */ LookAndFeelSkin1() : LookAndFeelSkin (1) {} };
/** Skin 2: image skin. */
class LookAndFeelSkin2 : public LookAndFeelSkin { public: /** Builds skin 2. */ LookAndFeelSkin2() : LookAndFeelSkin (2) {} };
/** Skin 3: image skin, same faces as skin 1. */
class LookAndFeelSkin3 : public LookAndFeelSkin { public: /** Builds skin 3. */ LookAndFeelSkin3() : LookAndFeelSkin (3) {} };
/** Skin 4: colour skin with bevelled combo boxes. */
class LookAndFeelSkin4 : public LookAndFeelSkin { public: /** Builds skin 4. */ LookAndFeelSkin4() : LookAndFeelSkin (4) {} };
/** Skin 5: colour skin with pill combo boxes. */
class LookAndFeelSkin5 : public LookAndFeelSkin { public: /** Builds skin 5. */ LookAndFeelSkin5() : LookAndFeelSkin (5) {} };
/** Skin 6: colour skin with pill combo boxes. */
class LookAndFeelSkin6 : public LookAndFeelSkin { public: /** Builds skin 6. */ LookAndFeelSkin6() : LookAndFeelSkin (6) {} };
/** Skin 7: colour skin with pill combo boxes. */
class LookAndFeelSkin7 : public LookAndFeelSkin { public: /** Builds skin 7. */ LookAndFeelSkin7() : LookAndFeelSkin (7) {} };
