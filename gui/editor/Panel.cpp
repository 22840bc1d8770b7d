/*
 * Lays out the filter, dynamic EQ and mono maker sections in one row with two separator pictures,
 * using row sizes picked by the sections' view and by whether the signal is mono. Every size goes
 * through px, which multiplies by the window's shared scale factor. A 100 ms poll shows or hides
 * the mono maker and its separator and lays out again on a change. paint fills a rounded base in
 * the look-and-feel's colour and, in the textured skin, adds texture and edge shading; setSkin
 * swaps the look-and-feel and passes the clamped skin on to each section.
 */
#include "gui/editor/Panel.h"

#include "gui/editor/PanelTexture.h"
#include "gui/editor/SkinStyle.h"
#include "gui/look/ImageTables.h"
#include "gui/look/WindowIndex.h"
#include "processor/Processor.h"

namespace
{
    constexpr int texturedSkin = 4;

    // All fields are design pixels at scale 1: left margin, section width and height, and the gap
    // for a mono or a stereo signal.
    struct SectionRow
    {
        int x0, width, height, gapNarrow, gapWide;
    };

    constexpr SectionRow dualRow   { 21, 420, 250, 12, 4 };
    constexpr SectionRow narrowRow { 12, 323, 206, 12, 12 };
    constexpr SectionRow wideRow   { 12, 217, 206, 4, 4 };

    // Every separator starts with the picture; setSkin later sets it or clears it.
    std::unique_ptr<juce::ImageComponent> makeSeparator()
    {
        auto separator = std::make_unique<juce::ImageComponent> (juce::String());
        separator->setImage (getSeparatorImage(), juce::RectanglePlacement::stretchToFit);
        return separator;
    }
}

Panel::Panel (Processor* p, float* s)
    : processor (p), scale (s)
{
    setBufferedToImage (true);

    filtersSection = std::make_unique<FiltersComponent> (processor, scale);
    dynEqSection = std::make_unique<DynEqComponent> (processor, scale);
    monoMakerSection = std::make_unique<MonoMakerComponent> (processor, scale);

    // The casts give the initializer list one element type.
    for (juce::Component* section : { (juce::Component*) filtersSection.get(), (juce::Component*) dynEqSection.get(),
                                      (juce::Component*) monoMakerSection.get() })
    {
        // The mono maker starts visible; the first poll hides it where it does not apply.
        section->setVisible (true);
        addChildComponent (section);
    }

    separator1 = makeSeparator();
    separator2 = makeSeparator();

    for (auto* separator : { separator1.get(), separator2.get() })
    {
        separator->setVisible (true);
        addChildComponent (separator);
    }

    startTimer (100);
}

Panel::~Panel()
{
    stopTimer();
    separator1.reset();
    separator2.reset();
    filtersSection.reset();
    dynEqSection.reset();
    monoMakerSection.reset();
    setLookAndFeel (nullptr);
}

// Truncates: scale 1.5 turns 15 design pixels into 22, not 23.
int Panel::px (float designPixels) const
{
    return (int) (designPixels * *scale);
}

bool Panel::monoMakerApplies() const
{
    return PanelSection::viewOf (*processor) != PanelSection::View::mono;
}

void Panel::resized()
{
    // the sections' view picks the row; a mono signal narrows the gaps in the dual view too
    const auto view = PanelSection::viewOf (*processor);
    const auto narrow = PanelSection::isMonoSignal (*processor);

    // Example at scale 1, dual view, stereo signal: filters at x 21 width 420, separator1 at 441,
    // dynamic EQ at 445, separator2 at 865, mono maker at 869.
    const auto& row = view == PanelSection::View::dual ? dualRow : (narrow ? narrowRow : wideRow);
    const auto x0 = px ((float) row.x0);
    const auto w = px ((float) row.width);
    const auto h = px ((float) row.height);
    const auto gap = px ((float) (narrow ? row.gapNarrow : row.gapWide));
    const auto top = px (15.0f);
    const auto separatorTop = px (17.0f);
    const auto separatorWidth = px (8.0f);
    // The separators leave 17 design pixels free at the top and at the bottom.
    const auto separatorHeight = getHeight() - px (34.0f);

    filtersSection->setBounds (x0, top, w, h);
    separator1->setBounds (x0 + w, separatorTop, separatorWidth, separatorHeight);
    dynEqSection->setBounds (x0 + w + gap, top, w, h);

    // A hidden mono maker keeps its old bounds; the poll calls resized again when it appears.
    if (monoMakerSection->isVisible())
    {
        separator2->setBounds (x0 + 2 * w + gap, separatorTop, separatorWidth, separatorHeight);
        monoMakerSection->setBounds (x0 + 2 * w + 2 * gap, top, w, h);
    }
}

void Panel::timerCallback()
{
    const auto shouldShow = monoMakerApplies();

    if (shouldShow == monoMakerSection->isVisible())
        return;

    monoMakerSection->setVisible (shouldShow);
    separator2->setVisible (shouldShow);
    // Lays the row out again so a newly shown section gets bounds for the current view.
    resized();
}

void Panel::paint (juce::Graphics& g)
{
    const auto s = *scale;
    const auto W = (float) getWidth();
    const auto H = (float) getHeight();
    // The base is inset by 2 scaled pixels at each side and 3 at the bottom.
    const juce::Rectangle<float> base (2.0f * s, 0.0f, W - 4.0f * s, H - 3.0f * s);
    const auto corner = 7.5f * s;

    g.setColour (getLookAndFeel().findColour (juce::ProgressBar::backgroundColourId));
    g.fillRoundedRectangle (base, corner);

    if (WindowIndex::skin (processor->skin.get()) != texturedSkin)
        return;

    juce::Path baseArea;
    baseArea.addRoundedRectangle (base, corner);
    fillWithPanelTexture (g, baseArea, s, 0.2f);

    const auto e = 5.0f * s;
    const auto edgeCorner = 6.0f * s;
    const auto shade = [&g, edgeCorner] (juce::Colour c1, juce::Point<float> p1, juce::Colour c2, juce::Point<float> p2,
                                         juce::Rectangle<float> r)
    {
        g.setGradientFill (juce::ColourGradient (c1, p1, c2, p2, false));
        g.fillRoundedRectangle (r, edgeCorner);
    };

    const auto white33 = juce::Colours::white.withAlpha ((juce::uint8) 0x33);
    const auto white00 = juce::Colours::white.withAlpha ((juce::uint8) 0x00);
    const auto black = juce::Colour (0xff000000);
    const auto black00 = juce::Colour (0x00000000);

    // Four bands, each e wide: a white highlight fading down from the top, and shading that
    // darkens toward black at the bottom, left and right edges.
    shade (white33, { 0.0f, 0.0f }, white00, { 0.0f, e }, { 0.0f, 0.0f, W, e });
    shade (black00, { 0.0f, H - e }, black, { 0.0f, H }, { 0.0f, H - e, W, e });
    shade (black, { 0.0f, 0.0f }, black00, { e, 0.0f }, { 0.0f, 0.0f, e, H });
    shade (black00, { W - e, 0.0f }, black, { W, 0.0f }, { W - e, 0.0f, e, H });
}

void Panel::setSkin (int skin)
{
    const auto s = WindowIndex::skin (skin);

    // The panel's own look-and-feel is installed before the sections get the same clamped index.
    setLookAndFeel (&lookAndFeelPanels[s]);

    filtersSection->setSkin (s);
    dynEqSection->setSkin (s);
    monoMakerSection->setSkin (s);

    const auto separator = SkinStyle::of (s).separatorImage ? getSeparatorImage() : juce::Image();

    // setImage repaints only when the picture changes.
    separator1->setImage (separator, juce::RectanglePlacement::stretchToFit);
    separator2->setImage (separator, juce::RectanglePlacement::stretchToFit);
}
