/*
 * Renders widgets off-screen with createComponentSnapshot at scale 1 and reads chosen pixels,
 * pinning down how GlassButton, the filmstrip knob, the arrow, the two-state button and the
 * instance label paint. The helpers build fixtures: a solid-colour picture, and a glass button
 * whose off colour is blue and on colour yellow, so probes can tell face from glow by channel.
 * Each test sets state with dontSendNotification and then snapshots, and probe points sit where
 * the cases under test paint differently.
 */
#include <gtest/gtest.h>

#include "gui/look/ArrowButton_Morvandel.h"
#include "gui/look/FilmstripSliderComposed.h"
#include "gui/look/GlassButton.h"
#include "gui/look/Label_Instance.h"
#include "gui/look/TextButton_TwoStates_Morvandel.h"

namespace
{
    // Takes a fresh snapshot on every call, so it reflects state set just before. Scale 1 keeps
    // pixel coordinates equal to component coordinates.
    juce::Colour pixelAt (juce::Component& c, int x, int y)
    {
        return c.createComponentSnapshot (c.getLocalBounds(), true, 1.0f).getPixelAt (x, y);
    }

    juce::Image solid (int w, int h, juce::Colour colour)
    {
        juce::Image image (juce::Image::ARGB, w, h, true);
        juce::Graphics (image).fillAll (colour);
        return image;
    }

    // Pure blue when off and pure yellow when on, so high red plus high green means the on colour
    // and blue alone means the face.
    std::unique_ptr<GlassButton> makeGlassButton (juce::int64 style, int w, int h)
    {
        auto b = std::make_unique<GlassButton> ("");
        b->style = style;
        b->setColour (juce::TextButton::buttonColourId, juce::Colour (0xff0000ff));
        b->setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xffffff00));
        b->setSize (w, h);
        return b;
    }
}

TEST (GlassButtonRenderTest, ImageStyleShowsLitOrUnlitPictureOffsetDownAndRight)
{
    // Per the test name, style 0 is the picture style.
    auto b = makeGlassButton (0, 100, 100);
    b->onImage = solid (110, 110, juce::Colours::lime);
    b->offImage = solid (110, 110, juce::Colours::red);

    struct Probe { bool on; int x, y; juce::uint32 argb; };
    // The pictures are 110 px on a 100 px button. The picture begins at y = 10, a tenth of 100, so
    // (50, 9) is still transparent. It begins at x = 0.02 * 100 = 2, so x = 3 is lit and x = 1 is
    // empty.
    const Probe probes[] =
    {
        { true,  50, 50, 0xff00ff00 }, { false, 50, 50, 0xffff0000 },
        { true,  50,  9, 0x00000000 },    // the picture starts a tenth of the height down
        { true,   3, 50, 0xff00ff00 }, { true, 1, 50, 0x00000000 },   // and 0.02 W from the left
    };

    for (const auto& p : probes)
    {
        SCOPED_TRACE (testing::Message() << p.x << "," << p.y << " on " << p.on);
        // The same button is reused for every probe, so each probe sets its own state first.
        b->setToggleState (p.on, juce::dontSendNotification);
        EXPECT_EQ (pixelAt (*b, p.x, p.y).getARGB(), p.argb);
    }
}

TEST (GlassButtonRenderTest, VectorStylesMoveShadowAndGlowByState)
{
    struct Case { const char* name; juce::int64 style; bool on; bool faceAtTopRow; bool glowOnFace; bool darkBelow; };
    // Style 2 is glass and style 1 is flat. Only glass moves its face and shadow with the state;
    // flat keeps its face in place and drops only the glow when off.
    const Case cases[] =
    {
        { "glass on",  2, true,  true,  true,  false },
        { "glass off", 2, false, false, false, true },    // face sinks one unit, drop shadow under the rim
        { "flat on",   1, true,  true,  true,  false },
        { "flat off",  1, false, true,  false, false },   // nothing moves, no shadow
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto b = makeGlassButton (c.style, 200, 100);
        b->setToggleState (c.on, juce::dontSendNotification);
        const auto snapshot = b->createComponentSnapshot (b->getLocalBounds(), true, 1.0f);

        // Top row of the inner face when raised; the black inner edge shows there when sunk.
        const auto top = snapshot.getPixelAt (100, 20);
        // The pixel counts as face when any channel exceeds 100. The black inner edge of a sunk
        // face fails this test.
        EXPECT_EQ (juce::jmax (top.getRed(), top.getGreen(), top.getBlue()) > 100, c.faceAtTopRow) << top.toDisplayString (true);

        // The glow of the button-on colour lies over the face.
        const auto middle = snapshot.getPixelAt (100, 50);
        // Requires both red and green above 150: the yellow glow passes and the blue face alone
        // does not.
        EXPECT_EQ (middle.getRed() > 150 && middle.getGreen() > 150, c.glowOnFace) << middle.toDisplayString (true);

        const auto below = snapshot.getPixelAt (100, 93);    // under the rim
        // A shadow is a visible (alpha > 20) but dark (red < 60) pixel under the rim.
        EXPECT_EQ (below.getAlpha() > 20 && below.getRed() < 60, c.darkBelow) << below.toDisplayString (true);
    }
}

TEST (GlassButtonRenderTest, FlatRimIsFiveSeventhsOfTheFace)
{
    auto b = makeGlassButton (1, 200, 100);
    b->setColour (juce::TextButton::buttonColourId, juce::Colour (0xff8c8c8c));
    // The rim line lies on the outer face's top edge at y = 8u = 14.4.
    const auto rim = pixelAt (*b, 100, 14);
    // 0x8c is 140 per channel, and five sevenths of it is 100. The slack of 3 absorbs antialiasing
    // of the line at y = 14.4, which falls in pixel row 14.
    EXPECT_NEAR (rim.getRed(), 100, 3);    // 140 * 0.714286
}

TEST (GlassButtonRenderTest, PicturesExistOnlyWithinTheTablesShapes)
{
    struct Case { int skin, kind; };
    // Besides skins and kinds out of range, this covers in-range pairs such as skin 4 kind 0 and
    // skin 7 kind 2, which the tables leave without a picture.
    const Case outside[] = { { 0, 3 }, { 2, -1 }, { 9, 0 }, { -1, 1 }, { 4, 0 }, { 7, 2 } };

    for (const auto& c : outside)
    {
        SCOPED_TRACE (testing::Message() << "skin " << c.skin << " kind " << c.kind);
        EXPECT_FALSE (GlassButton::onImageFor (c.skin, c.kind).isValid());
        EXPECT_FALSE (GlassButton::offImageFor (c.skin, c.kind).isValid());

        // Checks the setSkin path too: the button ends with invalid pictures and must still paint
        // when toggled on.
        GlassButton b ("x");
        b.kind = c.kind;
        b.setSkin (c.skin);
        EXPECT_FALSE (b.onImage.isValid());
        EXPECT_FALSE (b.offImage.isValid());
        b.setSize (40, 40);
        b.setToggleState (true, juce::dontSendNotification);
        (void) b.createComponentSnapshot (b.getLocalBounds());   // paints without a picture
    }
}

TEST (GlassButtonRenderTest, SkinSetsStyleFromItsTable)
{
    // Skins 0-3 use style 0, skin 4 uses style 2, and skins 5-7 use style 1.
    const int styles[] = { 0, 0, 0, 0, 2, 1, 1, 1 };

    for (int skin = 0; skin < 8; ++skin)
    {
        GlassButton b ("x");
        b.setSkin (skin);
        EXPECT_EQ (b.style, styles[skin]) << skin;
        EXPECT_EQ (b.skin, skin);
    }

    GlassButton b ("x");
    b.setSkin (5);
    // The style remains 1 from skin 5. Only style is checked after the out-of-range call.
    b.setSkin (12);     // no such skin: the style stays
    EXPECT_EQ (b.style, 1);
}

TEST (GlassButtonRenderTest, ConstructionDefaults)
{
    GlassButton b ("MUTE");
    EXPECT_EQ (b.caption, "MUTE");
    EXPECT_EQ (b.getButtonText(), "MUTE");
    EXPECT_TRUE (b.secondCaption.isEmpty());
    EXPECT_EQ (b.style, 0);
    EXPECT_EQ (b.kind, 0);
    EXPECT_EQ (b.icon, 0);
    EXPECT_FLOAT_EQ (b.fontScale, 0.2f);
    EXPECT_TRUE (b.getClickingTogglesState());
    EXPECT_FALSE (b.getWantsKeyboardFocus());
}

TEST (FilmstripRenderTest, FrameFollowsValueWithRoundingToEven)
{
    // Frame f of the strip is filled with red level f.
    constexpr int frameHeight = 4;
    // Frame f is filled with red level f, so the red channel at the probe reveals which frame was
    // drawn. The frames run from 0 to 143, each 4 px tall.
    juce::Image strip (juce::Image::ARGB, 8, 144 * frameHeight, true);
    {
        juce::Graphics g (strip);
        for (int f = 0; f < 144; ++f)
            g.setColour (juce::Colour ((juce::uint8) f, 0, 0)), g.fillRect (0, f * frameHeight, 8, frameHeight);
    }

    FilmstripSliderComposed knob ("k");
    knob.setSize (16, 16);
    knob.filmstrip = strip;
    knob.numFrames = 144;
    knob.frameWidth = 8;
    knob.frameHeight = frameHeight;

    struct Case { double skew; double value; bool enabled; int frame; int alpha; };
    // A value of 0.5 gives 0.5 * 143 = 71.5, which rounds to even 72. A skew of 0.5 turns 0.25
    // into 0.25^0.5 = 0.5, and so also into frame 72. A value of 2.0 is beyond the range and
    // settles on the last frame. The disabled alpha 85 is 255 / 3.
    const Case cases[] =
    {
        { 1.0, 0.0,  true,  0,   255 },
        { 1.0, 1.0,  true,  143, 255 },
        { 1.0, 0.5,  true,  72,  255 },    // 71.5 rounds to even
        { 1.0, 2.0,  true,  143, 255 },    // beyond the range: the nearest end
        { 0.5, 0.25, true,  72,  255 },    // skew applied to the proportion
        { 1.0, 1.0,  false, 143, 85 },     // disabled: a third of the opacity
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << "value " << c.value << " skew " << c.skew);
        knob.setNormalisableRange ({ 0.0, 1.0, 0.0, c.skew });
        knob.setValue (c.value, juce::dontSendNotification);
        knob.setEnabled (c.enabled);
        // The computed index is checked directly, and the red channel at the probe confirms the
        // same frame reached the screen.
        EXPECT_EQ (knob.getFrameIndex(), c.frame);

        const auto px = pixelAt (knob, 8, 8);
        EXPECT_NEAR (px.getAlpha(), c.alpha, 2);
        EXPECT_NEAR (px.getRed(), c.frame, 1);
    }
}

TEST (FilmstripRenderTest, VectorStylesWithoutFilmstrip)
{
    // No filmstrip is assigned, so painting falls to vectorStyle.
    FilmstripSliderComposed knob ("k");
    knob.setSize (60, 60);
    knob.setRange (0.0, 1.0);
    knob.setValue (0.5, juce::dontSendNotification);

    // Counts visible pixels out of 3600. Style 2 must paint nothing, and the other styles more
    // than 100.
    for (int style : { 0, 1, 2, 3 })
    {
        SCOPED_TRACE (style);
        knob.vectorStyle = style;
        knob.pointerStyle = 0;
        const auto snapshot = knob.createComponentSnapshot (knob.getLocalBounds(), true, 1.0f);
        int painted = 0;

        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x)
                painted += snapshot.getPixelAt (x, y).getAlpha() > 0 ? 1 : 0;

        if (style == 2)
            EXPECT_EQ (painted, 0);
        else
            EXPECT_GT (painted, 100);
    }
}

TEST (ArrowRenderTest, DirectionAndFlip)
{
    struct Case { const char* name; float direction; bool on; bool flip; bool pointsDown; };
    // flipWhenOn reverses the direction only while the button is on: 0.25 points down and 0.75 up.
    const Case cases[] =
    {
        { "down",               0.25f, false, true,  true },
        { "down, on, flips up", 0.25f, true,  true,  false },
        { "up, on, flips down", 0.75f, true,  true,  true },
        { "down, on, no flip",  0.25f, true,  false, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ArrowButton_Morvandel arrow ("a", c.direction);
        // White ink makes the alpha channel alone show where the arrow is.
        arrow.setColour (juce::Label::textColourId, juce::Colours::white);
        arrow.setSize (40, 40);
        arrow.flipWhenOn = c.flip;
        arrow.setToggleState (c.on, juce::dontSendNotification);
        const auto snapshot = arrow.createComponentSnapshot (arrow.getLocalBounds(), true, 1.0f);

        // A downward arrow has its wide base at the top: the upper-left point is inside it.
        EXPECT_EQ (snapshot.getPixelAt (9, 12).getAlpha() > 128, c.pointsDown);
        // The upper and lower probes sit in opposite halves, so exactly one of them is inside the
        // triangle.
        EXPECT_EQ (snapshot.getPixelAt (9, 27).getAlpha() > 128, ! c.pointsDown);
    }
}

TEST (TwoStateButtonRenderTest, ShowsTheTextOfItsStateInTheOffColour)
{
    TextButton_TwoStates_Morvandel b;
    EXPECT_EQ (b.onText, "ON");
    EXPECT_EQ (b.offText, "OFF");
    b.onText = "+";
    b.offText = "-";
    // Red is the on colour, yet no pixel may be red in either state: the text is always drawn in
    // the off colour.
    b.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    b.setColour (juce::TextButton::textColourOnId, juce::Colours::red);
    b.setSize (40, 40);

    for (bool on : { false, true })
    {
        b.setToggleState (on, juce::dontSendNotification);
        const auto snapshot = b.createComponentSnapshot (b.getLocalBounds(), true, 1.0f);
        // inkRows counts the rows holding any opaque pixel. The "-" of the off state spans fewer
        // than 6 rows and the "+" more than 5. redPixels counts opaque pixels whose green is below
        // 100; white text never qualifies.
        int inkRows = 0, redPixels = 0;

        for (int y = 0; y < 40; ++y)
        {
            bool ink = false;
            for (int x = 0; x < 40; ++x)
            {
                const auto px = snapshot.getPixelAt (x, y);
                ink = ink || px.getAlpha() > 128;
                redPixels += (px.getAlpha() > 128 && px.getGreen() < 100) ? 1 : 0;
            }
            inkRows += ink ? 1 : 0;
        }

        EXPECT_EQ (redPixels, 0) << "state " << on;
        // "+" stands taller than "-".
        if (on) EXPECT_GT (inkRows, 5); else EXPECT_LT (inkRows, 6);
    }
}

TEST (InstanceLabelRenderTest, DisabledLabelHalvesBackgroundTextAndFrame)
{
    SharedString name ("IIIIIIII");
    // Disabled: background at 0x80 and the frame at half alpha over it.
    struct Case { bool enabled; int alpha; int frameAlpha; };
    // When disabled, the background sits at 0x80 and the frame is drawn at half alpha over it,
    // giving 0.5 + 0.5 * 0.5 = 0.75 of 255, about 191.
    const Case cases[] = { { true, 255, 255 }, { false, 128, 191 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.enabled);
        Label_Instance label (&name);
        label.setColour (juce::Label::backgroundColourId, juce::Colour (0xff0000ff));
        label.setColour (juce::Label::textColourId, juce::Colour (0xffffffff));
        label.setColour (juce::Label::outlineColourId, juce::Colour (0xffff0000));
        label.setSize (120, 30);
        label.setEnabled (c.enabled);
        const auto snapshot = label.createComponentSnapshot (label.getLocalBounds(), true, 1.0f);

        // The top row carries the red frame over the blue background, so red must exceed blue
        // there.
        const auto frame = snapshot.getPixelAt (60, 0);
        EXPECT_NEAR (frame.getAlpha(), c.frameAlpha, 3);
        EXPECT_GT (frame.getRed(), frame.getBlue());

        const auto corner = snapshot.getPixelAt (3, 3);    // background only
        EXPECT_NEAR (corner.getAlpha(), c.alpha, 2);
        EXPECT_GT (corner.getBlue(), 200);

        int textPixels = 0;
        // Along row 15, white text has red and green above 100, while the blue background has
        // neither.
        for (int x = 10; x < 110; ++x)
        {
            const auto px = snapshot.getPixelAt (x, 15);
            textPixels += (px.getRed() > 100 && px.getGreen() > 100) ? 1 : 0;
        }
        EXPECT_GT (textPixels, 3);
    }
}

TEST (InstanceLabelRenderTest, TransparentBackgroundDrawsOnlyTextAndFrame)
{
    SharedString name ("x");
    Label_Instance label (&name);
    label.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    label.setColour (juce::Label::outlineColourId, juce::Colour (0xffff0000));
    label.setSize (120, 30);
    const auto snapshot = label.createComponentSnapshot (label.getLocalBounds(), true, 1.0f);
    EXPECT_EQ (snapshot.getPixelAt (3, 3).getAlpha(), 0);
    // The left edge pixel is exactly opaque red: the frame is drawn at full alpha over nothing.
    EXPECT_EQ (snapshot.getPixelAt (0, 15).getARGB(), 0xffff0000u);
}
