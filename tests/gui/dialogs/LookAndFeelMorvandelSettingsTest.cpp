/*
 * Checks what LookAndFeelMorvandelSettings draws and creates by rendering components into
 * snapshots. The first test checks that the combo box is a rounded pill with no arrow and that its
 * text label fills the box. The second checks that label text is sized from the label's height,
 * dims when disabled, and keeps its background. The third checks the slider's text box type and
 * colours. inkOf reduces an image to the rows and the strongest alpha of its non-background
 * pixels.
 */
#include <gtest/gtest.h>

#include "gui/dialogs/LookAndFeelMorvandelSettings.h"
#include "gui/look/SliderLabelComp1.h"

namespace
{
    juce::Image render (juce::Component& c)
    {
        return c.createComponentSnapshot (c.getLocalBounds(), true, 1.0f);
    }

    /** Rows that hold a pixel brighter than the background, and the highest alpha of such pixels. */
    struct Ink
    {
        int top = -1, bottom = -1;
        int maxAlpha = 0;
    };

    Ink inkOf (const juce::Image& image, juce::Colour background)
    {
        Ink ink;

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
            {
                const auto p = image.getPixelAt (x, y);

                if (p == background || p.getAlpha() == 0)
                    continue;

                // Rows are scanned from the top, so the first row with ink sets top and every
                // later one moves bottom.
                ink.top = ink.top < 0 ? y : ink.top;
                ink.bottom = y;
                ink.maxAlpha = juce::jmax (ink.maxAlpha, (int) p.getAlpha());
            }

        // top and bottom stay -1 when no pixel counts as ink.
        return ink;
    }
}

TEST (LookAndFeelMorvandelSettingsTest, ComboBoxIsAPlainPillWithTextOverTheWholeBox)
{
    LookAndFeelMorvandelSettings lf;
    juce::ComboBox box;
    box.setLookAndFeel (&lf);
    box.addItem ("DAXO 2", 1);
    box.setBounds (0, 0, 80, 31);
    box.setColour (juce::ComboBox::textColourId, juce::Colours::lightgrey);   // text in the pill's colour: only the pill shows

    const auto image = render (box);
    const juce::uint32 pill = 0xffd3d3d3;

    EXPECT_EQ (image.getPixelAt (40, 15).getARGB(), pill);
    EXPECT_EQ (image.getPixelAt (75, 15).getARGB(), pill);   // no arrow
    EXPECT_EQ (image.getPixelAt (1, 1).getAlpha(), 0);       // 15 px corners
    EXPECT_EQ (image.getPixelAt (40, 0).getARGB(), pill);

    ASSERT_GT (box.getNumChildComponents(), 0);
    // The combo box's first child must cover the whole box, so its text can use the full width.
    EXPECT_EQ (box.getChildComponent (0)->getBounds(), box.getLocalBounds());
    // The look-and-feel is detached before the end of scope so nothing refers to lf.
    box.setLookAndFeel (nullptr);
}

TEST (LookAndFeelMorvandelSettingsTest, LabelTextFollowsTheLabelHeightAndDimsWhenDisabled)
{
    LookAndFeelMorvandelSettings lf;
    juce::Component parent;
    parent.setLookAndFeel (&lf);
    parent.setBounds (0, 0, 200, 60);

    juce::Label label ({}, "HH");
    label.setFont (juce::Font (8.0f));   // ignored: the height decides
    label.setColour (juce::Label::textColourId, juce::Colours::white);
    label.setBounds (parent.getLocalBounds());
    parent.addAndMakeVisible (label);

    // Ink spanning more than 20 rows in a 60 px label shows that the text is sized from the height
    // and not from the 8 px font set above.
    const auto enabled = inkOf (render (label), juce::Colours::transparentBlack);
    ASSERT_GE (enabled.top, 0);
    EXPECT_GT (enabled.bottom - enabled.top, 20);   // capitals of a 40.8 px font
    EXPECT_EQ (enabled.maxAlpha, 255);

    parent.setEnabled (false);
    // Disabling the parent roughly halves the strongest alpha of the text.
    EXPECT_NEAR (inkOf (render (label), juce::Colours::transparentBlack).maxAlpha, 128, 2);

    // The background keeps its alpha, with corners of a third of the height.
    label.setText ({}, juce::dontSendNotification);
    label.setColour (juce::Label::backgroundColourId, juce::Colours::red);
    const auto background = render (label);
    EXPECT_EQ (background.getPixelAt (100, 30).getARGB(), 0xffff0000u);
    EXPECT_EQ (background.getPixelAt (1, 1).getAlpha(), 0);

    parent.setLookAndFeel (nullptr);
}

TEST (LookAndFeelMorvandelSettingsTest, SliderValueBoxTakesTheSlidersColours)
{
    LookAndFeelMorvandelSettings lf;

    struct Case { juce::Slider::SliderStyle style; juce::uint32 labelBackground; };
    // The bar styles expect a transparent label background, while the linear horizontal slider
    // expects the same opaque grey used for the editor background.
    const Case cases[] =
    {
        { juce::Slider::LinearBar,         0x00000000 },
        { juce::Slider::LinearBarVertical, 0x00000000 },
        { juce::Slider::LinearHorizontal,  0xff3f3f3f },
    };

    for (const auto& c : cases)
    {
        juce::Slider slider (c.style, juce::Slider::TextBoxLeft);
        slider.setLookAndFeel (&lf);
        // createSliderTextBox returns a new Label, which the unique_ptr owns and deletes at the
        // end of each case.
        std::unique_ptr<juce::Label> box (lf.createSliderTextBox (slider));

        EXPECT_NE (dynamic_cast<SliderLabelComp1*> (box.get()), nullptr);
        EXPECT_EQ (box->findColour (juce::Label::backgroundColourId).getARGB(), c.labelBackground) << (int) c.style;
        EXPECT_EQ (box->findColour (juce::TextEditor::backgroundColourId).getARGB(), 0xff3f3f3fu);
        EXPECT_EQ (box->findColour (juce::Label::textColourId).getARGB(), 0xffc7c7c7u);
        EXPECT_EQ (box->findColour (juce::TextEditor::focusedOutlineColourId).getARGB(), 0xffd28829u);
        EXPECT_EQ (box->getJustificationType(), juce::Justification::centred);
        slider.setLookAndFeel (nullptr);
    }
}
