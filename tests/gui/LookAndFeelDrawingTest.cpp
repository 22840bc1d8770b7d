/*
 * Renders look-and-feel drawing calls into small offscreen images and checks single pixels, peak
 * alpha and ink extents instead of comparing whole bitmaps. The anonymous-namespace helpers paint
 * into a transparent image, measure alpha over points or areas, compare colours channel by channel
 * within a tolerance, and draw a combo box through a given skin. Each test configures a skin and
 * usually a JUCE component (size, toggle state, enabled flag, colours), draws it, then probes
 * points whose expected values are worked out from the size in the nearby comments. Components
 * given a skin through setLookAndFeel are detached again after drawing.
 */
#include <gtest/gtest.h>

#include "gui/look/LookAndFeelSkin.h"
#include "gui/look/SliderLabelComp1.h"

#include <functional>
#include <memory>

namespace
{
    // The image is cleared to transparent, so any nonzero alpha afterwards was written by paint;
    // the software image type keeps the pixels in memory for getPixelAt to read back.
    juce::Image render (int w, int h, const std::function<void (juce::Graphics&)>& paint)
    {
        juce::Image image (juce::Image::ARGB, w, h, true, juce::SoftwareImageType());
        juce::Graphics g (image);
        paint (g);
        return image;
    }

    int alphaAt (const juce::Image& image, int x, int y)
    {
        return image.getPixelAt (x, y).getAlpha();
    }

    // Returns 0 when the area misses the image or nothing is drawn there, which is how the tests
    // assert "nothing painted here".
    int maxAlphaIn (const juce::Image& image, juce::Rectangle<int> area)
    {
        int result = 0;
        // Clipping to the image lets callers pass areas that run past the edge without reading out
        // of range.
        area = area.getIntersection (image.getBounds());

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                result = juce::jmax (result, alphaAt (image, x, y));

        return result;
    }

    // Finds the smallest rectangle holding every pixel whose alpha reaches minAlpha; the default
    // 0x40 ignores faint antialiased fringes. It stays empty if no pixel qualifies.
    juce::Rectangle<int> inkBounds (const juce::Image& image, int minAlpha = 0x40)
    {
        juce::Rectangle<int> bounds;

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (alphaAt (image, x, y) >= minAlpha)
                    bounds = bounds.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1)
                                              : bounds.getUnion ({ x, y, 1, 1 });

        return bounds;
    }

    ::testing::AssertionResult colourNear (juce::Colour actual, juce::Colour expected, int tolerance)
    {
        // Takes the largest difference among the A, R, G and B channels. For example, a pixel with
        // alpha 0x1a against 0x19ffffff passes with a tolerance of 1. The AssertionResult lets
        // EXPECT_TRUE print both colours on failure.
        const auto diff = [] (int a, int b) { return std::abs (a - b); };
        const auto worst = juce::jmax (juce::jmax (diff (actual.getAlpha(), expected.getAlpha()), diff (actual.getRed(), expected.getRed())),
                                       juce::jmax (diff (actual.getGreen(), expected.getGreen()), diff (actual.getBlue(), expected.getBlue())));

        if (worst <= tolerance)
            return ::testing::AssertionSuccess();

        return ::testing::AssertionFailure() << "got " << actual.toDisplayString (true) << ", expected "
                                             << expected.toDisplayString (true) << " within " << tolerance;
    }

    // A uniformly coloured picture, so any drawn pixel shows which picture the skin chose.
    juce::Image solidImage (int w, int h, juce::Colour colour)
    {
        return render (w, h, [&] (juce::Graphics& g) { g.fillAll (colour); });
    }

    // The ComboBox only supplies size and enabled state. The button area is the whole box and it
    // is not pressed, so the skin's face choice depends only on w, h and enabled.
    juce::Image drawBox (LookAndFeelMorvandel& lookAndFeel, int w, int h, bool enabled = true)
    {
        juce::ComboBox box;
        box.setSize (w, h);
        box.setEnabled (enabled);
        return render (w, h, [&] (juce::Graphics& g) { lookAndFeel.drawComboBox (g, w, h, false, 0, 0, w, h, box); });
    }

    // Toggle changes in these tests must not notify listeners.
    constexpr auto dontSend = juce::dontSendNotification;
}

//==============================================================================
TEST (LookAndFeelDrawing, ButtonBackgroundIsAFaintRoundedFillOnlyWhileHovered)
{
    // Skin 5 paints nothing for an unhovered button. When hovered it paints white at alpha 0x19
    // with rounded corners.
    LookAndFeelSkin5 lookAndFeel;
    juce::TextButton button ("b");
    button.setSize (100, 30);
    // The button is toggled on, so an empty unhovered image shows that the fill follows the hover
    // flag and not the toggle state.
    button.setToggleState (true, dontSend);

    for (const bool highlighted : { false, true })
    {
        const auto image = render (100, 30, [&] (juce::Graphics& g)
        {
            lookAndFeel.drawButtonBackground (g, button, juce::Colours::red, highlighted, true);
        });

        if (! highlighted)
        {
            EXPECT_EQ (maxAlphaIn (image, image.getBounds()), 0);
            continue;
        }

        // Corner 6 = 0.2 x min (100, 30): (3, 3) lies inside the curve, (0, 0) outside, (1, 1) mostly outside.
        EXPECT_TRUE (colourNear (image.getPixelAt (50, 15), juce::Colour (0x19ffffffu), 1));
        EXPECT_TRUE (colourNear (image.getPixelAt (3, 3), juce::Colour (0x19ffffffu), 1));
        EXPECT_EQ (alphaAt (image, 0, 0), 0);
        // The opposite corner lies outside its curve as well.
        EXPECT_EQ (alphaAt (image, 99, 29), 0);
        // (1, 1) is only partly covered by antialiasing, so it must stay well below the full fill
        // alpha of 0x19.
        EXPECT_LT (alphaAt (image, 1, 1), 0x12);
    }
}

TEST (LookAndFeelDrawing, ButtonTextIsHalfAlphaWhileOff)
{
    // Skin 0 draws the caption in the button's Label::textColourId. It uses about half alpha
    // (0x80) while off and full alpha while on.
    LookAndFeelSkin0 lookAndFeel;
    juce::TextButton button ("HHHH");
    button.setSize (120, 40);
    button.setColour (juce::Label::textColourId, juce::Colours::red);

    struct Case { bool on; int alpha; };
    for (const auto& c : { Case { false, 0x80 }, Case { true, 0xff } })
    {
        button.setToggleState (c.on, dontSend);
        const auto image = render (120, 40, [&] (juce::Graphics& g) { lookAndFeel.drawButtonText (g, button, false, false); });

        EXPECT_NEAR (maxAlphaIn (image, image.getBounds()), c.alpha, 2) << "on " << c.on;
        const auto ink = inkBounds (image);
        // The ink must be centred in the 120-wide button, within 3 pixels of x = 60, in both
        // states.
        EXPECT_NEAR (ink.getCentreX(), 60, 3) << "centred";
    }
}

TEST (LookAndFeelDrawing, ToggleButtonDrawsRingDotAndDimmedCaption)
{
    // The tick box takes the look-and-feel's own text colour, the caption the button's.
    LookAndFeelMorvandel lookAndFeel;
    lookAndFeel.setColour (juce::Label::textColourId, juce::Colours::lime);

    struct Case { bool on; bool enabled; int ringAlpha; int dotAlpha; int captionAlpha; };
    const Case cases[] =
    {
        { false, true,  0xff, 0,    0x80 },
        { false, false, 0x80, 0,    0x80 },
        { true,  false, 0x80, 0x80, 0x80 },
        { true,  true,  0xff, 0xff, 0xff },
    };

    for (const auto& c : cases)
    {
        // A new button is made for each case, so toggle and enabled state from earlier cases
        // cannot carry over.
        juce::ToggleButton button ("HHHH");
        button.setSize (200, 40);
        button.setColour (juce::Label::textColourId, juce::Colours::red);
        button.setToggleState (c.on, dontSend);
        button.setEnabled (c.enabled);

        const auto image = render (200, 40, [&] (juce::Graphics& g) { lookAndFeel.drawToggleButton (g, button, false, false); });

        // h = 40: tick size 24 at x = 4; ring of diameter 16.8 centred on (12.4, 20), dot of radius 5.04.
        EXPECT_NEAR (alphaAt (image, 12, 11), c.ringAlpha, 1) << "on " << c.on << " enabled " << c.enabled;
        // Alpha is forced to opaque before comparing, so only the hue is checked. A dimmed ring
        // must still be lime, taken from the skin and not from the button's red.
        EXPECT_TRUE (colourNear (image.getPixelAt (12, 11).withAlpha ((juce::uint8) 0xff), juce::Colours::lime, 3));
        EXPECT_NEAR (alphaAt (image, 12, 20), c.dotAlpha, 1) << "on " << c.on << " enabled " << c.enabled;

        // Caption from x = 24 + 5 onwards.
        EXPECT_NEAR (maxAlphaIn (image, { 0, 0, 28, 40 }), c.ringAlpha, 1);
        // The caption is at full alpha only when the button is both on and enabled. Off, disabled,
        // or both give 0x80, so dimming is not applied twice.
        EXPECT_NEAR (maxAlphaIn (image, { 29, 0, 171, 40 }), c.captionAlpha, 2) << "on " << c.on << " enabled " << c.enabled;
        // Requires the ink to reach x = 60, which shows that caption text is actually drawn past
        // the tick.
        EXPECT_GE (inkBounds (image).getRight(), 60);
    }
}

//==============================================================================
TEST (LookAndFeelDrawing, PopupSeparatorAndHighlightedItem)
{
    // Skin 0 draws a separator as two one-pixel rows at the middle of the area: dark 0x33000000 on
    // row 4 and light 0x66ffffff on row 5 of a 10-high item. The rows are inset from both ends, so
    // x = 4 and x = 95 stay empty.
    LookAndFeelSkin0 lookAndFeel;

    const auto separator = render (100, 10, [&] (juce::Graphics& g)
    {
        lookAndFeel.drawPopupMenuItem (g, { 0, 0, 100, 10 }, true, true, false, false, false, {}, {}, nullptr, nullptr);
    });

    EXPECT_TRUE (colourNear (separator.getPixelAt (50, 4), juce::Colour (0x33000000u), 1));
    EXPECT_TRUE (colourNear (separator.getPixelAt (50, 5), juce::Colour (0x66ffffffu), 1));
    EXPECT_EQ (alphaAt (separator, 50, 3), 0);
    EXPECT_EQ (alphaAt (separator, 50, 6), 0);
    EXPECT_EQ (alphaAt (separator, 4, 4), 0);
    EXPECT_EQ (alphaAt (separator, 95, 4), 0);

    for (const bool highlighted : { false, true })
    {
        const auto item = render (100, 20, [&] (juce::Graphics& g)
        {
            // A normal item with the text "Item", drawn once unhighlighted and once highlighted.
            lookAndFeel.drawPopupMenuItem (g, { 0, 0, 100, 20 }, false, true, highlighted, false, false, "Item", {}, nullptr, nullptr);
        });

        EXPECT_EQ (alphaAt (item, 0, 0), 0);
        // (0, 0) stays empty in both cases, while (1, 1) is opaque black only when highlighted.
        // The highlight therefore does not reach the very corner pixel.
        EXPECT_EQ (item.getPixelAt (1, 1).getARGB(), highlighted ? 0xff000000u : 0u) << "skin 0 highlights in black";
    }
}

//==============================================================================
TEST (LookAndFeelDrawing, ImageSkinSwitchesToTheWideFaceAtThreeTimesTheHeight)
{
    LookAndFeelMorvandel lookAndFeel;
    // The narrow face takes over the box's own size, and the wide face is a 300 x 56 picture.
    // Solid red and blue make the chosen face obvious.
    lookAndFeel.comboBoxImage = solidImage (110, 62, juce::Colours::red);
    lookAndFeel.skinWideImage = solidImage (300, 56, juce::Colours::blue);

    struct Case { int w, h; bool wide; };
    // The wide face is chosen once width reaches three times height. At h = 62 the limit is 186,
    // so 185 stays narrow; at h = 10 the limit is 30, so 29 stays narrow. 300 x 56 is well past
    // its limit of 168.
    const Case cases[] = { { 110, 62, false }, { 185, 62, false }, { 186, 62, true }, { 300, 56, true }, { 29, 10, false }, { 30, 10, true } };

    for (const auto& c : cases)
    {
        const auto image = drawBox (lookAndFeel, c.w, c.h);
        const auto expected = c.wide ? juce::Colours::blue : juce::Colours::red;
        // Sampling a corner, the centre and near the far corner checks that the chosen face is
        // stretched over the whole box.
        EXPECT_EQ (image.getPixelAt (0, 0), expected) << c.w << " x " << c.h;
        EXPECT_EQ (image.getPixelAt (c.w / 2, c.h / 2), expected) << c.w << " x " << c.h;
        EXPECT_EQ (image.getPixelAt (c.w - 3, c.h - 3), expected) << c.w << " x " << c.h;
    }
}

TEST (LookAndFeelDrawing, ImageSkinsShowTheirOwnFacePictures)
{
    // Skins 0 to 3 each carry their own narrow and wide face pictures. The skin is rebuilt for
    // each index, so no state is shared between them.
    const std::function<std::unique_ptr<LookAndFeelMorvandel>()> makers[] =
    {
        [] { return std::make_unique<LookAndFeelSkin0>(); }, [] { return std::make_unique<LookAndFeelSkin1>(); },
        [] { return std::make_unique<LookAndFeelSkin2>(); }, [] { return std::make_unique<LookAndFeelSkin3>(); },
    };

    for (size_t skin = 0; skin < std::size (makers); ++skin)
    {
        auto lookAndFeel = makers[skin]();

        struct Case { int w, h; juce::Image face; };
        // One box at the narrow picture's size and one at 186 x 62, which crosses the three-to-one
        // width limit at this height.
        const Case cases[] = { { 110, 62, lookAndFeel->comboBoxImage }, { 186, 62, lookAndFeel->skinWideImage } };

        for (const auto& c : cases)
        {
            ASSERT_TRUE (c.face.isValid()) << "skin " << skin;
            const auto image = drawBox (*lookAndFeel, c.w, c.h);
            // The reference is the face picture stretched over the box with drawImage, which is
            // what the skin's output must match.
            const auto reference = render (c.w, c.h, [&] (juce::Graphics& g)
            {
                g.drawImage (c.face, 0, 0, c.w, c.h, 0, 0, c.face.getWidth(), c.face.getHeight());
            });

            int compared = 0;

            for (int y = 0; y < c.h; y += 3)
                for (int x = 0; x < c.w; x += 3)
                {
                    // Only pixels that are opaque in the reference are compared, sampled every
                    // third row and column. Where the picture is transparent, the skin's output is
                    // not checked.
                    if (reference.getPixelAt (x, y).getAlpha() == 0xff)
                    {
                        ++compared;
                        ASSERT_TRUE (colourNear (image.getPixelAt (x, y), reference.getPixelAt (x, y), 1))
                            << "skin " << skin << " box " << c.w << " x " << c.h << " at " << x << ", " << y;
                    }
                }

            // At least 51 opaque samples are required, so a missing or mostly transparent face
            // cannot pass by comparing almost nothing. 110 x 62 gives 37 x 21 samples.
            EXPECT_GT (compared, 50) << "skin " << skin << ": the face should cover most of the box";
        }
    }
}

TEST (LookAndFeelDrawing, ColourSkinPillIsFilledAndOutlinedDarkerWhenDisabled)
{
    const std::function<std::unique_ptr<LookAndFeelMorvandel>()> makers[] =
    {
        [] { return std::make_unique<LookAndFeelSkin5>(); },
        [] { return std::make_unique<LookAndFeelSkin6>(); },
        [] { return std::make_unique<LookAndFeelSkin7>(); },
    };
    // Expected face colours in the same order as makers. Index i is reported as skin i + 5.
    const juce::uint32 backgrounds[] = { 0xffd1bc8c, 0xff343c25, 0xff34434d };

    for (size_t i = 0; i < std::size (makers); ++i)
    {
        auto lookAndFeel = makers[i]();
        ASSERT_EQ (lookAndFeel->comboBoxStyle, 1);

        for (const bool enabled : { true, false })
        {
            // A disabled pill uses the background darkened by 0.4, and its outline is darkened
            // again by 0.4 from that fill.
            const auto fill = enabled ? juce::Colour (backgrounds[i]) : juce::Colour (backgrounds[i]).darker (0.4f);
            const auto image = drawBox (*lookAndFeel, 120, 30, enabled);

            // h = 30: pill from x = 4.5, y = 1.8, 21 high, outline 1.5 thick.
            EXPECT_EQ (image.getPixelAt (60, 12), fill) << "skin " << i + 5 << " enabled " << enabled;
            EXPECT_TRUE (colourNear (image.getPixelAt (4, 12), fill.darker (0.4f), 6)) << "skin " << i + 5 << " enabled " << enabled;
            // (1, 12) lies left of the pill's start at x = 4.5, and row 29 lies below its bottom
            // at 1.8 + 21 = 22.8.
            EXPECT_EQ (alphaAt (image, 1, 12), 0);
            EXPECT_EQ (alphaAt (image, 60, 29), 0);
        }
    }
}

TEST (LookAndFeelDrawing, BevelledFaceIsShiftedUpWithBlackRimAndNoise)
{
    // Skin 4 uses combo style 2, whose face is drawn over a black rim with a noise texture on top.
    LookAndFeelSkin4 lookAndFeel;
    ASSERT_EQ (lookAndFeel.comboBoxStyle, 2);
    const juce::Colour background (0xff1d1d16);

    const auto image = drawBox (lookAndFeel, 120, 62);

    // W = 120, H = 62: the face is moved up by 6.7 pixels, so it ends above row 53.
    EXPECT_EQ (maxAlphaIn (image, { 0, 54, 120, 8 }), 0);
    EXPECT_GT (maxAlphaIn (image, { 0, 48, 120, 4 }), 0);
    // Column 1 is outside the face, and column 6 is on its black rim.
    EXPECT_EQ (alphaAt (image, 1, 27), 0);
    EXPECT_TRUE (colourNear (image.getPixelAt (6, 27), juce::Colours::black, 8));

    // Inside the face: the box colour under a faint noise texture.
    int differing = 0;

    // Along the middle row every pixel is opaque and within 0x60 of the box colour. At least one
    // must differ from it exactly, which shows that the noise was drawn.
    for (int x = 40; x < 80; ++x)
    {
        const auto pixel = image.getPixelAt (x, 27);
        EXPECT_EQ (pixel.getAlpha(), 0xff);
        EXPECT_TRUE (colourNear (pixel, background, 0x60)) << "x " << x;
        differing += pixel != background ? 1 : 0;
    }

    EXPECT_GT (differing, 0) << "the noise tile should show on the face";
}

TEST (LookAndFeelDrawing, OnlyStyleTwoSelectsTheBevelledFaceAndTheBaseStartsWithThePill)
{
    struct Case { int style; bool bevelled; };
    // Covers negative, zero, large and neighbouring values, so style 2 is shown to be the only
    // value that picks the bevelled face.
    const Case cases[] = { { -1, false }, { 0, false }, { 1, false }, { 2, true }, { 3, false }, { 1000, false } };

    LookAndFeelMorvandel fresh;
    fresh.setColour (juce::ComboBox::backgroundColourId, juce::Colours::red);
    // A default skin with no face picture fills the centre with the ComboBox background colour.
    // The pill starts at x = 9.3 for 120 x 62, so (6, 27) stays empty.
    EXPECT_EQ (drawBox (fresh, 120, 62).getPixelAt (60, 31), juce::Colours::red);
    EXPECT_EQ (alphaAt (drawBox (fresh, 120, 62), 6, 27), 0) << "pill without image starts at x = 9.3";

    for (const auto& c : cases)
    {
        // A new skin is made for each case, so the style written to the public comboBoxStyle field
        // does not leak into the next case.
        LookAndFeelMorvandel lookAndFeel;
        lookAndFeel.setColour (juce::ComboBox::backgroundColourId, juce::Colours::red);
        lookAndFeel.comboBoxStyle = c.style;
        const auto image = drawBox (lookAndFeel, 120, 62);

        if (c.bevelled)
            EXPECT_TRUE (colourNear (image.getPixelAt (6, 27), juce::Colours::black, 8)) << "style " << c.style;
        else
            EXPECT_EQ (alphaAt (image, 6, 27), 0) << "style " << c.style;
    }
}

TEST (LookAndFeelDrawing, ComboTextSitsInTheMiddleOfTheFace)
{
    LookAndFeelSkin0 lookAndFeel;

    struct Case { int w, h; juce::Rectangle<int> bounds; };
    // Expected label rectangles for skin 0. The two 62-high boxes share y = 8 and height 39, so
    // vertical placement depends on the height alone, while x and width scale with the width.
    const Case cases[] = { { 100, 50, { 18, 6, 67, 31 } }, { 110, 62, { 19, 8, 73, 39 } }, { 186, 62, { 33, 8, 124, 39 } } };

    for (const auto& c : cases)
    {
        juce::ComboBox box;
        box.setSize (c.w, c.h);
        juce::Label label;
        lookAndFeel.positionComboBoxText (box, label);
        EXPECT_EQ (label.getBounds(), c.bounds) << c.w << " x " << c.h;
        EXPECT_EQ (label.getJustificationType(), juce::Justification (juce::Justification::centred));
    }
}

//==============================================================================
TEST (LookAndFeelDrawing, EditableLabelsGetARoundedBackgroundAndNotEditableOnesNone)
{
    LookAndFeelSkin5 lookAndFeel;

    // Only editable labels get a background. A disabled one draws it at half alpha, and a fully
    // transparent background colour draws nothing even when editable.
    struct Case { bool editable; bool enabled; juce::uint32 background; int fillAlpha; };
    const Case cases[] =
    {
        { false, true,  0xffff0000, 0 },
        { true,  true,  0xffff0000, 0xff },
        { true,  false, 0xffff0000, 0x80 },
        { true,  true,  0x00ff0000, 0 },
    };

    for (const auto& c : cases)
    {
        juce::Label label;
        label.setLookAndFeel (&lookAndFeel);
        label.setSize (100, 20);
        label.setEditable (c.editable, c.editable, false);
        label.setEnabled (c.enabled);
        label.setColour (juce::Label::backgroundColourId, juce::Colour (c.background));
        // The outline is made transparent, so the pixels measured come from the fill alone.
        label.setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);

        const auto image = render (100, 20, [&] (juce::Graphics& g) { lookAndFeel.drawLabel (g, label); });

        EXPECT_EQ (alphaAt (image, 50, 10), c.fillAlpha) << "editable " << c.editable << " enabled " << c.enabled;
        // Corner 10 = 0.5 x height: a pill.
        EXPECT_EQ (alphaAt (image, 10, 0), c.fillAlpha);
        EXPECT_EQ (alphaAt (image, 1, 1), 0);
        // The skin is detached before the label is destroyed at the end of the iteration.
        label.setLookAndFeel (nullptr);
    }
}

TEST (LookAndFeelDrawing, LabelTextIsSizedFromTheHeightAndDimmedWhenDisabled)
{
    LookAndFeelSkin5 lookAndFeel;
    // A text height factor of 0.5 on a 40-high label gives a glyph tall enough for the ratio below
    // to be measurable.
    lookAndFeel.textHeightFactor = 0.5f;

    struct Result { int inkHeight; int maxAlpha; };
    const auto draw = [&] (bool editable, bool enabled)
    {
        juce::Label label ({}, "H");
        label.setLookAndFeel (&lookAndFeel);
        label.setSize (100, 40);
        // Editable with single-click editing only. Edit mode is never entered, so only the static
        // text size changes.
        label.setEditable (editable, false, false);
        label.setEnabled (enabled);
        label.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
        label.setColour (juce::Label::textColourId, juce::Colours::black);
        label.setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);

        const auto image = render (100, 40, [&] (juce::Graphics& g) { lookAndFeel.drawLabel (g, label); });
        label.setLookAndFeel (nullptr);
        // The ink height of "H" at alpha 0x40 or more stands in for the font size, and the peak
        // alpha shows any dimming.
        return Result { inkBounds (image).getHeight(), maxAlphaIn (image, image.getBounds()) };
    };

    const auto plain = draw (false, true);
    const auto editable = draw (true, true);
    const auto disabled = draw (false, false);

    ASSERT_GT (plain.inkHeight, 8);
    // Editable labels draw text about 1.4 times as tall as plain ones.
    EXPECT_NEAR ((double) editable.inkHeight / plain.inkHeight, 1.4, 0.15);
    EXPECT_EQ (plain.maxAlpha, 0xff);
    EXPECT_NEAR (disabled.maxAlpha, 0x80, 2);
}

TEST (LookAndFeelDrawing, SliderValueBoxTakesTheSliderColours)
{
    LookAndFeelSkin6 lookAndFeel;

    // Bar styles give the label a transparent background and the editor the slider's RGB at alpha
    // 0xb2. Other styles copy the slider's 0x80123456 to the label and use the same RGB fully
    // opaque for the editor.
    struct Case { juce::Slider::SliderStyle style; juce::uint32 labelBackground; juce::uint8 editorAlpha; };
    const Case cases[] =
    {
        { juce::Slider::LinearBar,         0x00000000, 0xb2 },
        { juce::Slider::LinearBarVertical, 0x00000000, 0xb2 },
        { juce::Slider::RotaryVerticalDrag, 0x80123456, 0xff },
        { juce::Slider::LinearHorizontal,  0x80123456, 0xff },
    };

    for (const auto& c : cases)
    {
        juce::Slider slider;
        slider.setSliderStyle (c.style);
        slider.setColour (juce::Slider::textBoxBackgroundColourId, juce::Colour (0x80123456u));
        slider.setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xff00ff00u));
        slider.setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0xff0000ffu));
        slider.setColour (juce::Slider::textBoxHighlightColourId, juce::Colour (0xffff00ffu));

        // The caller owns the returned label, so the unique_ptr frees it after each case.
        std::unique_ptr<juce::Label> box (lookAndFeel.createSliderTextBox (slider));
        ASSERT_NE (dynamic_cast<SliderLabelComp1*> (box.get()), nullptr);

        EXPECT_EQ (box->getJustificationType(), juce::Justification (juce::Justification::centred));
        EXPECT_EQ (box->findColour (juce::Label::backgroundColourId).getARGB(), c.labelBackground);
        // The editor background keeps the RGB of the slider's text box background but replaces its
        // alpha according to the style.
        EXPECT_EQ (box->findColour (juce::TextEditor::backgroundColourId).getARGB(), juce::Colour (0xff123456u).withAlpha (c.editorAlpha).getARGB());
        EXPECT_EQ (box->findColour (juce::Label::textColourId).getARGB(), 0xff00ff00u);
        EXPECT_EQ (box->findColour (juce::TextEditor::textColourId).getARGB(), 0xff00ff00u);
        EXPECT_EQ (box->findColour (juce::Label::outlineColourId).getARGB(), 0xff0000ffu);
        EXPECT_EQ (box->findColour (juce::TextEditor::outlineColourId).getARGB(), 0xff0000ffu);
        EXPECT_EQ (box->findColour (juce::TextEditor::highlightColourId).getARGB(), 0xffff00ffu);
    }
}

//==============================================================================
TEST (LookAndFeelDrawing, TooltipIsGreenTextWithoutBackgroundOrOutline)
{
    LookAndFeelSkin3 lookAndFeel;
    // The one-pixel border rows and columns must stay empty, which rules out any background fill
    // or outline.
    const auto image = render (300, 40, [&] (juce::Graphics& g) { lookAndFeel.drawTooltip (g, "Reset the hold needle", 300, 40); });

    EXPECT_EQ (maxAlphaIn (image, { 0, 0, 300, 1 }), 0);
    EXPECT_EQ (maxAlphaIn (image, { 0, 39, 300, 1 }), 0);
    EXPECT_EQ (maxAlphaIn (image, { 0, 0, 1, 40 }), 0);
    EXPECT_EQ (maxAlphaIn (image, { 299, 0, 1, 40 }), 0);

    // A threshold of 0xff keeps only fully opaque glyph pixels, so antialiased edges, which blend
    // the colour, are not compared.
    const auto ink = inkBounds (image, 0xff);
    ASSERT_FALSE (ink.isEmpty());
    EXPECT_EQ (image.getPixelAt (ink.getX(), ink.getY()).getAlpha(), 0xff);
    EXPECT_NEAR (ink.getCentreX(), 150, 4) << "centred";

    for (int y = ink.getY(); y < ink.getBottom(); ++y)
        for (int x = ink.getX(); x < ink.getRight(); ++x)
        {
            if (alphaAt (image, x, y) == 0xff)
            {
                // Every opaque pixel must be exactly opaque green, 0xff008000.
                ASSERT_EQ (image.getPixelAt (x, y).getARGB(), 0xff008000u);
            }
        }
}

TEST (LookAndFeelDrawing, LongTooltipsWrapIntoBalancedLinesAtMost400Wide)
{
    // layoutTooltipText is used without a skin. A single word stays on one line.
    const auto shortLayout = layoutTooltipText ("Mute", juce::Colours::green);
    EXPECT_EQ (shortLayout.getNumLines(), 1);

    // About 240 characters, which forces wrapping within the 400-pixel limit.
    const auto longLayout = layoutTooltipText (juce::String::repeatedString ("Drag to change the reference level; double-click to reset. ", 4),
                                               juce::Colours::green);
    EXPECT_GE (longLayout.getNumLines(), 2);
    EXPECT_LE (longLayout.getWidth(), 400.0f);
    // Balanced: the last line is not a short leftover.
    const auto& lines = longLayout;
    const auto lastWidth = lines.getLine (lines.getNumLines() - 1).getLineBoundsX().getLength();
    // Balanced wrapping is checked by requiring the last line to be more than half as wide as the
    // first.
    EXPECT_GT (lastWidth, 0.5f * lines.getLine (0).getLineBoundsX().getLength());
}

//==============================================================================
TEST (LookAndFeelDrawing, DegenerateSizesStayInsideTheirArea)
{
    LookAndFeelSkin0 imageSkin;
    LookAndFeelSkin4 bevelSkin;

    // A separator one pixel high draws its dark row in that pixel, never above the area.
    const auto separator = render (100, 10, [&] (juce::Graphics& g)
    {
        // A separator in a one-pixel-high area at y = 5 puts its dark row on row 5 and draws
        // nothing above or below.
        imageSkin.drawPopupMenuItem (g, { 0, 5, 100, 1 }, true, true, false, false, false, {}, {}, nullptr, nullptr);
    });
    EXPECT_EQ (maxAlphaIn (separator, { 0, 0, 100, 5 }), 0);
    EXPECT_TRUE (colourNear (separator.getPixelAt (50, 5), juce::Colour (0x33000000u), 1));
    EXPECT_EQ (maxAlphaIn (separator, { 0, 6, 100, 4 }), 0);

    // Boxes without height have no aspect ratio to pick a face by and no size to scale the noise to.
    juce::ComboBox box;
    // A zero-height box gives the width-to-height face choice nothing to divide by.
    box.setSize (120, 0);

    // The image skin draws nothing at all for a box with no height.
    const auto imageFace = render (120, 10, [&] (juce::Graphics& g) { imageSkin.drawComboBox (g, 120, 0, false, 0, 0, 0, 0, box); });
    EXPECT_EQ (maxAlphaIn (imageFace, imageFace.getBounds()), 0);

    const auto bevelFace = render (120, 10, [&] (juce::Graphics& g) { bevelSkin.drawComboBox (g, 120, 0, false, 0, 0, 0, 0, box); });
    // The bevel skin must leave rows 3 to 9 empty, while rows 0 to 2 are not checked.
    EXPECT_EQ (maxAlphaIn (bevelFace, { 0, 3, 120, 7 }), 0);
}
