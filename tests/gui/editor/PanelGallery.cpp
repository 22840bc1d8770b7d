// Renders the main panel in every skin into one PNG for review:
//     DAXOvelmarPanelGallery <output.png>
//     DAXOvelmarPanelGallery --single <output.png>
// (the `gallery` build target writes build/gallery/panel.png and panel-single.png). Each row is
// one skin at GUI scale 0.54: the window's main component in the dual view with panel and channel
// tools, in the single view with panel, and in the meters-only view with its strip; the meters
// below it are left out (dark), so the panel's own drawing shows. With --single: the fold-out
// panel of the single stereo view in every skin, drawn at a display scale of 2 for a close look
// at the gain-reduction display beside the depth knob.

#include "tests/support/GalleryMain.h"
#include "tests/support/WindowTestHarness.h"

#include <cmath>

namespace
{
    constexpr int numSkins = 8, margin = 12, headerW = 70;
    const char* const skinNames[numSkins] = { "creme", "blue", "woody", "neon", "brown", "beige", "green", "sky" };

    enum class View { dual, single, metersOnly };

    void setSwitch (Processor& p, int index, bool on)   { p.meterParams[index]->value = on ? 1.0f : 0.0f; }

    /** The gallery's state: filters and dynamic EQ on, mono maker off, a 4.5 dB cut, monitor "L" in place. */
    void prepare (WindowTestHarness& h, View view, int skin)
    {
        auto& p = h.processor;
        using namespace MeterSettingIndex;

        p.skin = skin;
        setSwitch (p, ShowDualMeters, view == View::dual);
        setSwitch (p, ShowMetersOnly, view == View::metersOnly);
        setSwitch (p, ShowPanel, true);
        setSwitch (p, ShowChannelTools, true);
        setSwitch (p, ShowInstanceLabel, false);

        WindowTestHarness::hostSets (*p.filterOn, 1.0f);
        WindowTestHarness::hostSets (*p.dynEqOn, 1.0f);
        WindowTestHarness::hostSets (*p.monoMakerOn, 0.0f);
        WindowTestHarness::hostSets (*p.monitor, 2.0f);
        p.inPlaceButtonState = true;
        p.dynEqGain = std::pow (10.0, -4.5 / 20.0);
    }

    juce::Image renderCell (View view, int skin)
    {
        WindowTestHarness h;
        prepare (h, view, skin);
        h.open();
        h.settle();
        h.settle();

        auto& main = h.main();
        return main.createComponentSnapshot (main.getLocalBounds(), true, 1.0f);
    }

    /** The fold-out panel of the single stereo view, as a display with a scale of 2 shows it. */
    juce::Image renderSinglePanel (int skin)
    {
        WindowTestHarness h;
        prepare (h, View::single, skin);
        h.open();
        h.settle();
        h.settle();

        auto& main = h.main();
        return main.createComponentSnapshot (main.panel->getBounds(), true, 2.0f);
    }

    /** The single-view panels of the eight skins, in two columns. */
    juce::Image renderSinglePanels()
    {
        constexpr int columns = 2, labelH = 24;
        juce::Image cells[numSkins];

        for (int skin = 0; skin < numSkins; ++skin)
            cells[skin] = renderSinglePanel (skin);

        const auto cellW = cells[0].getWidth(), cellH = cells[0].getHeight();
        const auto rows = numSkins / columns;
        juce::Image sheet (juce::Image::RGB, columns * (cellW + margin) + margin, rows * (labelH + cellH + margin) + margin, true);
        juce::Graphics g (sheet);
        g.fillAll (juce::Colour (0xff303030));

        for (int skin = 0; skin < numSkins; ++skin)
        {
            const auto x = margin + (skin % columns) * (cellW + margin);
            const auto y = margin + (skin / columns) * (labelH + cellH + margin);
            g.setColour (juce::Colours::white);
            g.setFont (16.0f);
            g.drawText (juce::String (skin) + " " + skinNames[skin], x, y, cellW, labelH, juce::Justification::centredLeft);
            g.drawImageAt (cells[skin], x, y + labelH);
        }

        return sheet;
    }
}

int main (int argc, char** argv)
{
    if (argc == 3 && juce::String (argv[1]) == "--single")
        return writeGalleryPng (argc - 1, argv + 1, renderSinglePanels);

    return writeGalleryPng (argc, argv, []
    {
        juce::Image cells[numSkins][3];
        int columnWidths[3] = {}, rowHeight = 0;

        for (int skin = 0; skin < numSkins; ++skin)
            for (int v = 0; v < 3; ++v)
            {
                cells[skin][v] = renderCell ((View) v, skin);
                columnWidths[v] = juce::jmax (columnWidths[v], cells[skin][v].getWidth());
                rowHeight = juce::jmax (rowHeight, cells[skin][v].getHeight());
            }

        const auto width = headerW + columnWidths[0] + columnWidths[1] + columnWidths[2] + 4 * margin;
        const auto height = numSkins * (rowHeight + margin) + margin;

        juce::Image sheet (juce::Image::RGB, width, height, true);
        juce::Graphics g (sheet);
        g.fillAll (juce::Colour (0xff303030));

        for (int skin = 0; skin < numSkins; ++skin)
        {
            const auto y = margin + skin * (rowHeight + margin);
            g.setColour (juce::Colours::white);
            g.setFont (16.0f);
            g.drawText (juce::String (skin) + " " + skinNames[skin], 4, y, headerW - 8, 24, juce::Justification::centredLeft);

            auto x = headerW + margin;

            for (int v = 0; v < 3; ++v)
            {
                const auto& cell = cells[skin][v];
                // The meter windows are left for the meters: show them as the editor's dark ground.
                g.setColour (juce::Colour (0xff101010));
                g.fillRect (x, y, cell.getWidth(), cell.getHeight());
                g.drawImageAt (cell, x, y);
                x += columnWidths[v] + margin;
            }
        }

        return sheet;
    });
}
