#pragma once

#include "gui/look/LookAndFeelSkin.h"

/**
    The panel colour runs: the colours that the fold-out panel lays over each skin.

    LookAndFeelPanel0 ... LookAndFeelPanel7 below are the skin look-and-feel of the same
    number with the panel run of that skin applied; they differ from their skin only in colours.
*/
class LookAndFeelPanel
{
public:
    /** The panel colour run, one column per skin. */
    static const ColourRun& colourRun();

    /** Lays the panel run of a skin over a look-and-feel holding that skin's colours; an index outside 0..7 gives the nearest skin. */
    static void applyPanelColours (juce::LookAndFeel& lookAndFeel, int skinIndex);

private:
    LookAndFeelPanel() = delete;
};

/** Panel look-and-feel of skin 0. */
class LookAndFeelPanel0 : public LookAndFeelSkin0 { public: /** Builds skin 0 with its panel colours. */ LookAndFeelPanel0() { LookAndFeelPanel::applyPanelColours (*this, 0); } };
/** Panel look-and-feel of skin 1. */
class LookAndFeelPanel1 : public LookAndFeelSkin1 { public: /** Builds skin 1 with its panel colours. */ LookAndFeelPanel1() { LookAndFeelPanel::applyPanelColours (*this, 1); } };
/** Panel look-and-feel of skin 2. */
class LookAndFeelPanel2 : public LookAndFeelSkin2 { public: /** Builds skin 2 with its panel colours. */ LookAndFeelPanel2() { LookAndFeelPanel::applyPanelColours (*this, 2); } };
/** Panel look-and-feel of skin 3. */
class LookAndFeelPanel3 : public LookAndFeelSkin3 { public: /** Builds skin 3 with its panel colours. */ LookAndFeelPanel3() { LookAndFeelPanel::applyPanelColours (*this, 3); } };
/** Panel look-and-feel of skin 4. */
class LookAndFeelPanel4 : public LookAndFeelSkin4 { public: /** Builds skin 4 with its panel colours. */ LookAndFeelPanel4() { LookAndFeelPanel::applyPanelColours (*this, 4); } };
/** Panel look-and-feel of skin 5. */
class LookAndFeelPanel5 : public LookAndFeelSkin5 { public: /** Builds skin 5 with its panel colours. */ LookAndFeelPanel5() { LookAndFeelPanel::applyPanelColours (*this, 5); } };
/** Panel look-and-feel of skin 6. */
class LookAndFeelPanel6 : public LookAndFeelSkin6 { public: /** Builds skin 6 with its panel colours. */ LookAndFeelPanel6() { LookAndFeelPanel::applyPanelColours (*this, 6); } };
/** Panel look-and-feel of skin 7. */
class LookAndFeelPanel7 : public LookAndFeelSkin7 { public: /** Builds skin 7 with its panel colours. */ LookAndFeelPanel7() { LookAndFeelPanel::applyPanelColours (*this, 7); } };
