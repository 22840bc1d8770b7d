// Renders the meter display for review:
//     DAXOvelmarMeterGallery meters       <output.png>   single view: six types x eight skins x contrast
//     DAXOvelmarMeterGallery meters-dual  <output.png>   dual view: each skin, contrast off and on
//     DAXOvelmarMeterGallery meter-parts  <output.png>   RMS offsets and thresholds, six sizes, LED,
//                                                        readouts and the calibration frame
// (the `gallery` build target writes all three into build/gallery/).

#include "tests/support/GalleryMain.h"
#include "tests/support/SkinLookAndFeels.h"
#include "tests/support/TempHome.h"
#include "tests/support/WindowTestHarness.h"
#include "gui/meter/CalibrationBarSliderComponentBig.h"

#include <functional>
#include <iostream>

namespace
{
    using namespace MeterSettingIndex;

    // Column titles indexed by meter type 0 to 5; the constants are sheet margins in pixels.
    const char* const typeNames[] = { "VU", "DIN", "BBC", "EBU", "Nordic", "RMS" };
    constexpr int headerW = 96, titleH = 26, gap = 6;
    const juce::Colour sheetColour (0xff1b1b1b);

    void set (Processor& p, int index, float value)   { p.meterParams[index]->value = value; }

    /** A signal in mid-swing: needles, hold needle, peaks, readouts and a lit lamp. */
    void setSignal (Processor& p, bool dual)
    {
        p.needlePosition[0] = 0.64;
        p.needlePosition[1] = dual ? 0.52 : 0.41;
        p.holdNeedlePosition[0] = 0.83;
        p.holdNeedlePosition[1] = 0.71;
        p.peakLevel[0] = 0.56;
        p.peakLevel[1] = 0.32;
        p.peakHoldLevel[0] = 0.89;
        p.peakHoldLevel[1] = 0.63;
        p.needleReadoutLevel[0] = 0.71;
        p.needleReadoutLevel[1] = 0.42;
        p.peakReadoutLevel[0] = 0.93;
        p.peakReadoutLevel[1] = 0.55;
        p.ledLevel[0] = 0.87;
        p.ledLevel[1] = 0.45;
        // Both clip flags are cleared so every cell starts without a latched clip.
        p.clipFlag[0] = false;
        p.clipFlag[1] = false;
    }

    /** A processor state for one cell of the sheets. */
    void setView (Processor& p, int type, int skin, bool contrast, bool dual)
    {
        // Every call resets the same fields, so no cell inherits them from the one before;
        // settings it leaves alone, such as the RMS offset, carry over and are reset by hand in
        // the parts sheet.
        p.meterType = type;
        p.skin = skin;
        p.displaySolo = 1;
        p.displayDuo = 0;
        set (p, VUcontrast, contrast ? 1.0f : 0.0f);
        set (p, ShowDualMeters, dual ? 1.0f : 0.0f);
        set (p, ShowHoldNeedle, 1.0f);
        set (p, ShowMeterValues, 1.0f);
        setSignal (p, dual);
    }

    /** Opens the window on the processor as it stands at a GUI size and renders its meters,
        with the window's face around them. */
    juce::Image renderMeters (Processor& p, int guiSize)
    {
        // The editor lives only inside this call; its meters and the left top bar are cut out of a
        // snapshot with a margin of 12 px times the GUI scale, clipped to the editor, so a scale
        // of 1.5 gives 18 px.
        p.guiSize = guiSize;
        Editor editor (p);

        // One settings pass, every poll, and the needles at the signal.
        for (int i = 0; i < 3; ++i)
            WindowTestHarness::pollTree (editor);

        const auto& top = *editor.mainComponent->vuTopLeft;
        auto area = editor.meterUnits[0]->getBounds().getUnion (top.getBounds());

        // The second meter unit joins the area only in dual view.
        if (editor.dualView)
            area = area.getUnion (editor.meterUnits[1]->getBounds());

        area = area.expanded (juce::roundToInt (12.0f * editor.guiScale)).getIntersection (editor.getLocalBounds());
        return editor.createComponentSnapshot (area, true, 1.0f);
    }

    /** A sheet of equal cells with column titles and row headers. */
    struct Sheet
    {
        // The image is sized for the grid: with 6 columns of 300 px cells it is 96 + 6 × 306 =
        // 1932 px wide. g is declared after image, so it is constructed after it and draws into a
        // finished image.
        Sheet (int columns, int rows, int cellWidth, int cellHeight)
            : cellW (cellWidth), cellH (cellHeight),
              image (juce::Image::ARGB, headerW + columns * (cellWidth + gap), titleH + rows * (cellHeight + gap), true,
                     juce::SoftwareImageType()),
              g (image)
        {
            g.fillAll (sheetColour);
            g.setFont (14.0f);
        }

        // Column 2 of 300 px cells is titled at x = 96 + 2 × 306 = 708.
        void columnTitle (int column, const juce::String& text)
        {
            g.setColour (juce::Colours::white);
            g.drawText (text, headerW + column * (cellW + gap), 0, cellW, titleH, juce::Justification::centred);
        }

        void rowTitle (int row, const juce::String& text)
        {
            g.setColour (juce::Colours::white);
            g.drawFittedText (text, 4, titleH + row * (cellH + gap), headerW - 8, cellH, juce::Justification::centredLeft, 3);
        }

        void put (int column, int row, const juce::Image& cell)
        {
            // Cells are drawn at their own size, so the grid fits cells as large as the one the
            // sheet was sized from.
            g.drawImageAt (cell, headerW + column * (cellW + gap), titleH + row * (cellH + gap));
        }

        int cellW, cellH;
        juce::Image image;
        juce::Graphics g;
    };

    juce::String skinTitle (int skin, bool contrast)
    {
        return "skin " + juce::String (skin) + (contrast ? "\ncontrast" : "");
    }

    //==============================================================================
    juce::Image renderSingleSheet (Processor& p)
    {
        setView (p, 0, 0, false, false);
        // A first render at type 0 and skin 0 only measures the cell size; every cell is rendered
        // at GUI size 2.
        const auto probe = renderMeters (p, 2);
        Sheet sheet (6, 16, probe.getWidth(), probe.getHeight());

        for (int type = 0; type < 6; ++type)
            sheet.columnTitle (type, typeNames[type]);

        for (int skin = 0; skin < 8; ++skin)
        {
            for (int contrast = 0; contrast < 2; ++contrast)
            {
                // Two rows per skin, contrast off then on: skin 3 with contrast fills row 7, and
                // eight skins give the 16 rows.
                const auto row = skin * 2 + contrast;
                sheet.rowTitle (row, skinTitle (skin, contrast == 1));

                for (int type = 0; type < 6; ++type)
                {
                    setView (p, type, skin, contrast == 1, false);
                    sheet.put (type, row, renderMeters (p, 2));
                }
            }
        }

        return sheet.image;
    }

    juce::Image renderDualSheet (Processor& p)
    {
        setView (p, 0, 0, false, true);
        const auto probe = renderMeters (p, 2);
        Sheet sheet (2, 8, probe.getWidth(), probe.getHeight());
        sheet.columnTitle (0, "contrast off");
        sheet.columnTitle (1, "contrast on");

        for (int skin = 0; skin < 8; ++skin)
        {
            // Skins 0 to 7 get types 0, 5, 4, 3, 2, 1, 0, 5.
            const auto type = (skin * 5) % 6;   // every type at least once
            sheet.rowTitle (skin, "skin " + juce::String (skin) + "\n" + typeNames[type]);

            for (int contrast = 0; contrast < 2; ++contrast)
            {
                setView (p, type, skin, contrast == 1, true);
                // Overrides the 0 set by setView, alternating with the skin.
                p.displayDuo = skin % 2;
                sheet.put (contrast, skin, renderMeters (p, 2));
            }
        }

        return sheet.image;
    }

    //==============================================================================
    /** A component with a skin's look-and-feel, for parts that inherit the window's skin. */
    struct SkinnedHost : juce::Component
    {
        // Owns the look-and-feel and any children added to it; the destructor deletes the children
        // first and clears the look-and-feel before the member itself is destroyed, since members
        // outlive the destructor's body.
        explicit SkinnedHost (int skin) : lookAndFeel (makeSkinLookAndFeel (skin))
        {
            setLookAndFeel (lookAndFeel.get());
        }

        ~SkinnedHost() override
        {
            deleteAllChildren();
            setLookAndFeel (nullptr);
        }

        void paint (juce::Graphics& g) override
        {
            // Falls back to a fixed colour when the skin's progress-bar background is transparent.
            auto ground = lookAndFeel->findColour (juce::ProgressBar::backgroundColourId);
            g.fillAll (ground.isTransparent() ? juce::Colour (0xff6e6a60) : ground);
        }

        std::unique_ptr<LookAndFeelMorvandel> lookAndFeel;
    };

    /** The lamp and both readouts of a left top bar at scale 1 in a given state. */
    juce::Image renderTopBarState (Processor& p, int skin, std::function<void (Processor&)> state)
    {
        // The state runs after setView, so it overrides the default signal. The bar is laid out at
        // 560 by 265 and each timer runs once; the lamp and both readouts are then copied onto a
        // 300 by 70 cell filled with the skin's face colour.
        setView (p, 0, skin, false, false);
        state (p);

        juce::Component host;
        VuTopControlsComponent bar (&p, 0);
        host.setSize (560, 265);
        host.addAndMakeVisible (bar);
        bar.setBounds (host.getLocalBounds());
        bar.setSkin (skin);

        bar.timerCallback();
        bar.needleReadout->timerCallback();
        bar.peakReadout->timerCallback();
        bar.clipPeakLed->timerCallback();

        juce::Image cell (juce::Image::ARGB, 300, 70, true, juce::SoftwareImageType());
        juce::Graphics g (cell);
        g.fillAll (MeterColourSet::forSkin (skin, false).face);
        g.drawImageAt (bar.clipPeakLed->createComponentSnapshot (bar.clipPeakLed->getLocalBounds()), 0, 5);
        g.drawImageAt (bar.needleReadout->createComponentSnapshot (bar.needleReadout->getLocalBounds()), 70, 9);
        g.drawImageAt (bar.peakReadout->createComponentSnapshot (bar.peakReadout->getLocalBounds()), 186, 9);
        return cell;
    }

    juce::Image renderPartsSheet (Processor& p)
    {
        const int unitH = 152, stateW = 300, stateH = 70, labelW = 150;
        const int width = 2400, height = 4000;   // cut to what is used at the end
        // Tracks the right edge of everything drawn, for the final cut.
        int usedWidth = 0;

        juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
        juce::Graphics g (image);
        g.fillAll (sheetColour);
        g.setFont (14.0f);
        auto text = [&g] (const juce::String& s, int x, int y, int w, int h)
        {
            g.setColour (juce::Colours::white);
            g.drawFittedText (s, x, y, w, h, juce::Justification::centredLeft, 3);
        };

        int y = 0;

        // RMS scale: offsets (rows) by red thresholds (columns), comfort zone 12.
        const int thresholds[] = { -21, 0, 4 };
        text ("RMS: offset index by red threshold -21 / 0 / 4 dB (comfort zone 12)", 4, y, width, titleH);
        y += titleH;

        for (int offset = 0; offset < 5; ++offset)
        {
            text ("offset " + juce::String (offset), 4, y, labelW - 8, unitH);

            for (int column = 0; column < 3; ++column)
            {
                // Each cell resets the view and then sets the three RMS settings, giving 5 offsets
                // by 3 thresholds.
                setView (p, 5, 0, false, false);
                set (p, RmsOffset, (float) offset);
                set (p, RmsRedThreshold, (float) thresholds[column]);
                set (p, RmsComfortZone, 12.0f);
                auto cell = renderMeters (p, 2);
                const auto x = labelW + column * (cell.getWidth() + gap);
                g.drawImageAt (cell, x, y);
                usedWidth = juce::jmax (usedWidth, x + cell.getWidth());
            }

            y += unitH + gap;
        }

        // Restores the settings the grid changed, since setView leaves them alone and later
        // sections would inherit them.
        set (p, RmsOffset, 1.0f);
        set (p, RmsRedThreshold, 0.0f);

        // VU and K-14 at the six window sizes, side by side.
        text ("VU (skin 0) and RMS K-14 (skin 4) at GUI sizes 0 to 5", 4, y, width, titleH);
        y += titleH;
        for (int row = 0; row < 2; ++row)
        {
            int x = 4;
            int rowHeight = 0;

            for (int size = 0; size < WindowIndex::numGuiSizes; ++size)
            {
                // Row 0 is VU in skin 0 with offset 1, row 1 is RMS in skin 4 with offset 3; each
                // row is as tall as its tallest cell.
                setView (p, row == 0 ? 0 : 5, row == 0 ? 0 : 4, false, false);
                set (p, RmsOffset, row == 0 ? 1.0f : 3.0f);
                auto cell = renderMeters (p, size);
                g.drawImageAt (cell, x, y);
                x += cell.getWidth() + gap;
                usedWidth = juce::jmax (usedWidth, x);
                rowHeight = juce::jmax (rowHeight, cell.getHeight());
            }

            y += rowHeight + gap;
        }

        set (p, RmsOffset, 1.0f);

        // Lamp and readouts in the glass (skin 0), flat (skin 4) and neon (skin 3) looks.
        auto dB = [] (double db) { return std::pow (10.0, db / 20.0); };
        struct State { const char* title; std::function<void (Processor&)> apply; };
        // Each state runs after setView resets the view; the last one changes the RMS red
        // threshold, which setView leaves alone, so it is reset after the loop.
        const State states[] = {
            { "silence: lamp off; -inf, -inf", [] (Processor& q) { q.ledLevel[0] = 0.0; q.needleReadoutLevel[0] = 0.0; q.peakReadoutLevel[0] = 0.0; } },
            { "-4.5 dB: peak, clip 25 %; VU 0.9 over", [dB] (Processor& q) { q.ledLevel[0] = dB (-4.5); q.peakReadoutLevel[0] = dB (-4.5); } },
            { "full scale: clip; VU 3.9 over, peak 0.0", [] (Processor& q) { q.ledLevel[0] = 1.0; q.needleReadoutLevel[0] = 1.0; q.peakReadoutLevel[0] = 1.0; } },
            { "latched, quiet; BBC 0.00, -inf", [] (Processor& q) { q.meterType = 2; q.ledLevel[0] = 0.0; q.clipFlag[0] = true;
                                                                    q.needleReadoutLevel[0] = 0.0; q.peakReadoutLevel[0] = 0.0; } },
            { "BBC 0.89 (mark 0)", [dB] (Processor& q) { q.meterType = 2; q.needleReadoutLevel[0] = dB (-10.7 - 3.9225); } },
            { "BBC 1.00 (mark 1)", [dB] (Processor& q) { q.meterType = 2; q.needleReadoutLevel[0] = dB (-6.7 - 3.9225); } },
            { "BBC 4.25 over", [dB] (Processor& q) { q.meterType = 2; q.needleReadoutLevel[0] = dB (6.3 - 3.9225); } },
            { "RMS, threshold -10: -9.9 over, -10.0", [dB] (Processor& q) { q.meterType = 5; set (q, RmsRedThreshold, -10.0f);
                                                                         q.needleReadoutLevel[0] = dB (-9.95); q.peakReadoutLevel[0] = dB (-10.0); } },
        };

        text ("lamp and readouts: skin 0, skin 4, skin 3", 4, y, width, titleH);
        y += titleH;

        for (const auto& state : states)
        {
            text (state.title, 4, y, labelW - 8, stateH);

            int column = 0;
            for (auto skin : { 0, 4, 3 })
            {
                // Columns for skins 0, 4 and 3 start at x = 150, 456 and 762.
                const auto x = labelW + (column++) * (stateW + gap);
                g.drawImageAt (renderTopBarState (p, skin, state.apply), x, y);
                usedWidth = juce::jmax (usedWidth, x + stateW);
            }

            y += stateH + gap;
        }

        set (p, RmsRedThreshold, 0.0f);

        // The calibration frame in each skin at GUI size 5.
        text ("calibration frame per skin (GUI size 5, CalVU -12.3)", 4, y, width, titleH);
        y += titleH;
        setView (p, 0, 0, false, false);
        set (p, CalVU, -12.3f);

        for (int skin = 0; skin < 8; ++skin)
        {
            // A fresh host per skin; the frame created with new is owned by the host and deleted
            // when the host goes out of scope at the end of the pass.
            SkinnedHost host (skin);
            auto* frame = new CalibrationBarSliderComponentBig (&p);
            host.setSize (100, 86);
            host.addAndMakeVisible (frame);
            // 112 by 94 scaled by 0.7 rounds to 78 by 66.
            frame->setBounds (10, 10, juce::roundToInt (112 * 0.7f), juce::roundToInt (94 * 0.7f));
            // One timer pass loads the level into the bar before the snapshot.
            frame->bar->timerCallback();
            // Frames sit 106 px apart, 6 px more than the host width.
            g.drawImageAt (host.createComponentSnapshot (host.getLocalBounds()), labelW + skin * 106, y);
        }

        y += 86 + gap;
        // The clipped image shares the large canvas's pixels; createCopy returns one with its own,
        // usedWidth + gap wide and y high.
        return image.getClippedImage ({ 0, 0, usedWidth + gap, y }).createCopy();
    }
}

int main (int argc, char** argv)
{
    // Fewer than two arguments prints the usage and exits with 2.
    if (argc < 3)
    {
        std::cerr << "usage: " << argv[0] << " meters|meters-dual|meter-parts <output.png>\n";
        return 2;
    }

    const juce::String sheet (argv[1]);

    return writeGalleryPng (argc - 1, argv + 1, [&sheet]
    {
        // The TempHome is declared before the processor, so it is created first and destroyed
        // last.
        TempHome home;
        Processor processor;

        if (sheet == "meters")       return renderSingleSheet (processor);
        if (sheet == "meters-dual")  return renderDualSheet (processor);
        // Any sheet name other than the two above renders the parts sheet.
        return renderPartsSheet (processor);
    });
}
