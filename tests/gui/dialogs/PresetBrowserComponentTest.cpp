/*
 * Checks the preset browser strip: the previous and next arrows stepping through
 * processor.presetTexts without wrapping, the layout of the dual, single and meters-only views,
 * the poll that follows the preset name and the view settings, and a name button that draws plain
 * text identically in every state. The fixture stops the browser's timer, so each poll is an
 * explicit timerCallback.
 */
#include "tests/gui/dialogs/PresetBrowserTestSupport.h"

using namespace DialogTestSupport;

TEST_F (PresetBrowserTest, ArrowsStepThroughTheListWithoutWrapping)
{
    const int n = processor.presetTexts.size();
    // More than six entries are needed so that indices 4, 5, 6, n - 2 and n - 1 are distinct valid
    // entries.
    ASSERT_GT (n, 6);

    struct Case { int k; bool next; int loaded; int newK; };   // loaded -1: nothing
    // Below zero, next loads entry 0 and previous does nothing; at the last entry, next does
    // nothing. A number past the list counts as the end, so next only moves k to n - 1, while
    // previous loads entry n - 1.
    const Case cases[] =
    {
        { -5, true, 0, 0 },          { -5, false, -1, -5 },
        { -1, true, 0, 0 },          { -1, false, -1, -1 },
        { 0, true, 1, 1 },           { 0, false, -1, 0 },
        { 5, true, 6, 6 },           { 5, false, 4, 4 },
        { n - 1, true, -1, n - 1 },  { n - 1, false, n - 2, n - 2 },
        { n + 2, true, -1, n - 1 },  { n + 2, false, n - 1, n - 1 },   // a number past the list
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << "k " << c.k << (c.next ? " next" : " previous"));
        // The name is reset for each case, so a step that loads nothing shows up as the name still
        // reading "before".
        processor.presetName = "before";
        processor.lastPresetNumber = c.k;

        click (c.next ? *browser->nextButton : *browser->previousButton);

        EXPECT_EQ (processor.presetName, c.loaded < 0 ? juce::String ("before") : entryName (c.loaded));
        EXPECT_EQ (processor.lastPresetNumber, c.newK);

        if (c.loaded >= 0)
        {
            // The name button follows a load at once, without a poll.
            EXPECT_EQ (browser->nameButton->getButtonText(), processor.presetName);
        }
    }
}

TEST_F (PresetBrowserTest, LaysOutTheDualSingleAndMetersOnlyStrips)
{
    struct Rect { int x, y, w, h; };
    struct Case
    {
        const char* name;
        bool dual, metersOnly;
        int W, H;
        Rect button;
        bool frameShown; Rect frame;
        bool sideShown; Rect caption, previous, next;
        float menuFont;
    };

    // Dual at 612 by 62 puts the caption, 186 wide, at the left, the name frame from x 186 to 482,
    // and the two 31-wide arrows at 480 and 511. Single at 257 wide has no side controls.
    // Meters-only makes the name button fill the whole 200 by 45 strip, with no frame.
    const Case cases[] =
    {
        { "dual", true, false, 612, 62, { 204, -4, 260, 62 },
          true, { 186, 1, 296, 60 }, true, { 0, 11, 186, 37 }, { 480, 0, 31, 55 }, { 511, 0, 31, 55 }, 62.0f / 45.0f * 21.0f },
        { "single", false, false, 257, 62, { 20, -4, 217, 62 },
          true, { 0, 1, 260, 60 }, false, {}, {}, {}, 62.0f / 45.0f * 21.0f },
        { "meters only", true, true, 200, 45, { 0, 0, 200, 45 },
          false, {}, false, {}, {}, {}, 27.0f },
    };

    const auto same = [] (juce::Component& c, Rect r) { return c.getBounds() == juce::Rectangle<int> (r.x, r.y, r.w, r.h); };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        setSetting (processor, MeterSettingIndex::ShowDualMeters, c.dual ? 1.0f : 0.0f);
        setSetting (processor, MeterSettingIndex::ShowMetersOnly, c.metersOnly ? 1.0f : 0.0f);

        // The owner shows the caption and arrows outside meters-only, then lays out.
        for (auto* side : std::initializer_list<juce::Component*> { browser->caption.get(), browser->previousButton.get(),
                                                                    browser->nextButton.get() })
            side->setVisible (! c.metersOnly);

        // resized is called explicitly because JUCE calls it from setSize only when the size
        // actually changes.
        browser->setSize (c.W, c.H);
        browser->resized();

        EXPECT_TRUE (same (*browser->nameButton, c.button)) << browser->nameButton->getBounds().toString();
        EXPECT_EQ (browser->nameBackdrop->isVisible(), c.frameShown);
        EXPECT_EQ (browser->caption->isVisible(), c.sideShown);
        EXPECT_EQ (browser->previousButton->isVisible(), c.sideShown);
        EXPECT_EQ (browser->nextButton->isVisible(), c.sideShown);
        // Layout also sets the look and feel's menu font height: 62 / 45 * 21 at height 62 in both
        // framed views, and 27 in meters-only.
        EXPECT_FLOAT_EQ (browser->presetLookAndFeel.menuFontHeight, c.menuFont);

        if (c.frameShown)
        {
            EXPECT_TRUE (same (*browser->nameBackdrop, c.frame)) << browser->nameBackdrop->getBounds().toString();
        }

        if (c.sideShown)
        {
            EXPECT_TRUE (same (*browser->caption, c.caption)) << browser->caption->getBounds().toString();
            EXPECT_TRUE (same (*browser->previousButton, c.previous)) << browser->previousButton->getBounds().toString();
            EXPECT_TRUE (same (*browser->nextButton, c.next)) << browser->nextButton->getBounds().toString();
        }
    }
}

TEST_F (PresetBrowserTest, TimerFollowsTheNameAndTheView)
{
    setSetting (processor, MeterSettingIndex::ShowDualMeters, 1.0f);
    // The caption assert relies on this setSize having laid out the dual view.
    browser->setSize (612, 62);
    ASSERT_TRUE (browser->caption->isVisible());

    // These are pairs of processor name and shown text: an empty name shows "Default", and other
    // names are shown exactly, case included.
    const std::pair<const char*, const char*> names[] = { { "Restored", "Restored" }, { "", "Default" }, { "DEFAULT", "DEFAULT" } };

    for (const auto& [name, shown] : names)
    {
        processor.presetName = name;
        browser->timerCallback();
        EXPECT_EQ (browser->nameButton->getButtonText(), shown);
    }

    // The poll picks up dual being turned off, hides the caption and records the change in
    // lastDualView.
    setSetting (processor, MeterSettingIndex::ShowDualMeters, 0.0f);
    browser->timerCallback();
    EXPECT_FALSE (browser->caption->isVisible());
    EXPECT_FALSE (browser->lastDualView);

    // In meters-only the poll hides the frame and makes the name button fill the strip.
    setSetting (processor, MeterSettingIndex::ShowMetersOnly, 1.0f);
    browser->timerCallback();
    EXPECT_FALSE (browser->nameBackdrop->isVisible());
    EXPECT_EQ (browser->nameButton->getBounds(), browser->getLocalBounds());
}

TEST_F (PresetBrowserTest, NameIsPlainTextInOneColourWhateverTheButtonState)
{
    // The colour is set on the look and feel, so the red count shows the text uses the button's
    // off text colour.
    browser->presetLookAndFeel.setColour (juce::TextButton::textColourOffId, juce::Colours::red);
    auto& button = *browser->nameButton;
    button.setButtonText ("Standard VU");
    button.setSize (200, 40);

    const auto render = [&button] { return button.createComponentSnapshot (button.getLocalBounds(), true, 1.0f); };
    const auto normal = render();

    int red = 0;
    for (int y = 0; y < normal.getHeight(); ++y)
        for (int x = 0; x < normal.getWidth(); ++x)
            red += normal.getPixelAt (x, y) == juce::Colours::red ? 1 : 0;

    // More than 40 pixels must be exactly red, and a corner pixel must be fully transparent.
    EXPECT_GT (red, 40);
    EXPECT_EQ (normal.getPixelAt (2, 2).getAlpha(), 0);   // no background

    // The hover and pressed renders must match the normal one pixel for pixel.
    for (auto state : { juce::Button::buttonOver, juce::Button::buttonDown })
    {
        button.setState (state);
        const auto other = render();
        bool equal = true;

        for (int y = 0; y < normal.getHeight() && equal; ++y)
            for (int x = 0; x < normal.getWidth() && equal; ++x)
                equal = other.getPixelAt (x, y) == normal.getPixelAt (x, y);

        EXPECT_TRUE (equal) << "state " << (int) state;
    }

    button.setState (juce::Button::buttonNormal);
}
