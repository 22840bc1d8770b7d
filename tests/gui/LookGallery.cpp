// Renders every look-and-feel element in every skin and panel skin into one PNG for review:
//     DAXOvelmarLookGallery <output.png>
// (the `gallery` build target writes build/gallery/look-and-feels.png).

#include "tests/support/GalleryMain.h"
#include "tests/support/SkinLookAndFeels.h"
#include "gui/look/LookAndFeelPanel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <iostream>
#include <memory>

namespace
{
    // Sizes of a cell, the row-name column and the title strip. With the 17 elements the image is
    // 120 + 17 × 200 = 3520 pixels wide, and with 16 rows it is 24 + 16 × 80 = 1304 pixels tall.
    constexpr int cellW = 200, cellH = 80, headerW = 120, titleH = 24;

    using Painter = std::function<void (juce::Graphics&, LookAndFeelMorvandel&, juce::Rectangle<int>)>;

    // One column of the gallery: its heading, and a painter that draws the element into a given
    // rectangle with the row's look-and-feel.
    struct Element
    {
        const char* title;
        Painter paint;
    };

    // Gives the component its bounds at zero origin, then moves the graphics origin so that it
    // paints at the cell's position. The look-and-feel is set only for this paint and cleared
    // afterwards, so the component keeps no pointer to it.
    void paintComponent (juce::Graphics& g, juce::Component& c, LookAndFeelMorvandel& lookAndFeel, juce::Rectangle<int> bounds)
    {
        c.setLookAndFeel (&lookAndFeel);
        c.setBounds (bounds.withZeroOrigin());
        juce::Graphics::ScopedSaveState state (g);
        g.setOrigin (bounds.getPosition());
        c.paintEntireComponent (g, true);
        c.setLookAndFeel (nullptr);
    }

    // Unlike paintComponent, this also clips to the rectangle, so that direct look-and-feel calls
    // cannot spill into neighbouring cells. The saved state restores origin and clip when fn
    // returns.
    template <typename Fn>
    void atOrigin (juce::Graphics& g, juce::Rectangle<int> bounds, Fn&& fn)
    {
        juce::Graphics::ScopedSaveState state (g);
        g.setOrigin (bounds.getPosition());
        g.reduceClipRegion (bounds.withZeroOrigin());
        fn();
    }

    // Calls the look-and-feel's button drawing directly instead of painting the component, so the
    // hovered state can be shown without a mouse. The button is never drawn as pressed.
    Painter textButton (bool on, bool hovered)
    {
        return [on, hovered] (juce::Graphics& g, LookAndFeelMorvandel& lf, juce::Rectangle<int> r)
        {
            juce::TextButton button ("BYPASS");
            button.setToggleState (on, juce::dontSendNotification);
            button.setBounds (r.withZeroOrigin());
            button.setLookAndFeel (&lf);
            // The button supplies colours, text and toggle state to the drawing calls, so it needs
            // its bounds and look-and-feel set before them.
            atOrigin (g, r, [&]
            {
                lf.drawButtonBackground (g, button, button.findColour (juce::TextButton::buttonColourId), hovered, false);
                lf.drawButtonText (g, button, hovered, false);
            });
            button.setLookAndFeel (nullptr);
        };
    }

    Painter toggle (bool on, bool enabled)
    {
        return [on, enabled] (juce::Graphics& g, LookAndFeelMorvandel& lf, juce::Rectangle<int> r)
        {
            juce::ToggleButton button ("Show hold needle");
            button.setToggleState (on, juce::dontSendNotification);
            button.setEnabled (enabled);
            paintComponent (g, button, lf, r);
        };
    }

    // The box is drawn at w × h, centred in the cell. A cell's painter gets 196 × 76 pixels, so
    // 186 × 62 leaves 5 pixels on each side.
    Painter comboBox (int w, int h, const char* text, bool enabled)
    {
        return [=] (juce::Graphics& g, LookAndFeelMorvandel& lf, juce::Rectangle<int> r)
        {
            juce::ComboBox box;
            box.addItem (text, 1);
            box.setSelectedId (1, juce::dontSendNotification);
            box.setEnabled (enabled);
            paintComponent (g, box, lf, r.withSizeKeepingCentre (w, h));
        };
    }

    Painter label (bool editable, bool enabled)
    {
        return [=] (juce::Graphics& g, LookAndFeelMorvandel& lf, juce::Rectangle<int> r)
        {
            juce::Label l ({}, editable ? "-12.5" : "TRIM L");
            l.setEditable (editable, editable, false);
            l.setEnabled (enabled);
            l.setJustificationType (juce::Justification::centred);
            paintComponent (g, l, lf, r.withSizeKeepingCentre (120, 26));
        };
    }

    // Draws five menu rows by hand with no real menu. Separators are 5 pixels high and the others
    // 15, so the stack is 4 × 15 + 5 = 65 pixels, within the 76-pixel cell.
    Painter popupMenu()
    {
        return [] (juce::Graphics& g, LookAndFeelMorvandel& lf, juce::Rectangle<int> r)
        {
            atOrigin (g, r, [&]
            {
                g.fillAll (lf.findColour (juce::PopupMenu::backgroundColourId));
                const int rowH = 15;
                struct Item { const char* text; bool separator, active, highlighted, ticked, sub; };
                const Item items[] = { { "VU", false, true, false, true, false }, { "DIN", false, true, true, false, false },
                                       { "", true, true, false, false, false }, { "Presets", false, true, false, false, true },
                                       { "Inactive", false, false, false, false, false } };
                int y = 0;

                for (const auto& it : items)
                {
                    const int h = it.separator ? 5 : rowH;
                    // The submenu row gets no shortcut text; every other row shows "Ctrl+1".
                    lf.drawPopupMenuItem (g, { 0, y, r.getWidth(), h }, it.separator, it.active, it.highlighted, it.ticked, it.sub,
                                          it.text, it.sub ? juce::String() : juce::String ("Ctrl+1"), nullptr, nullptr);
                    y += h;
                }
            });
        };
    }

    // The slider is inset by 4 pixels, and its text box is 80 × 20 below the dial or bar. With a
    // range of −20 to 20 in steps of 0.1, the value 3.5 lies inside that range.
    Painter sliderWithValueBox (juce::Slider::SliderStyle style)
    {
        return [style] (juce::Graphics& g, LookAndFeelMorvandel& lf, juce::Rectangle<int> r)
        {
            juce::Slider slider (style, juce::Slider::TextBoxBelow);
            slider.setRange (-20.0, 20.0, 0.1);
            slider.setValue (3.5, juce::dontSendNotification);
            slider.setLookAndFeel (&lf);
            slider.setBounds (r.reduced (4).withZeroOrigin());
            slider.setTextBoxStyle (juce::Slider::TextBoxBelow, false, 80, 20);
            {
                // Only the origin moves here, with no clip to the cell, unlike atOrigin.
                juce::Graphics::ScopedSaveState state (g);
                g.setOrigin (r.reduced (4).getPosition());
                slider.paintEntireComponent (g, true);
            }
            slider.setLookAndFeel (nullptr);
        };
    }

    Painter tooltip()
    {
        return [] (juce::Graphics& g, LookAndFeelMorvandel& lf, juce::Rectangle<int> r)
        {
            // The tooltip is sized to fill the whole cell.
            atOrigin (g, r, [&] { lf.drawTooltip (g, "Reset the hold needle", r.getWidth(), r.getHeight()); });
        };
    }

    // Columns are the elements and rows are the look-and-feels. Each cell is a backdrop with the
    // element painted over it.
    juce::Image renderGallery()
    {
        const Element elements[] =
        {
            { "text button off",     textButton (false, false) },
            { "text button on",      textButton (true, false) },
            { "text button hovered", textButton (true, true) },
            { "toggle off",          toggle (false, true) },
            { "toggle on",           toggle (true, true) },
            { "toggle on, disabled", toggle (true, false) },
            { "popup menu",          popupMenu() },
            { "combo 110x62",        comboBox (110, 62, "VU", true) },
            { "combo wide 186x62",   comboBox (186, 62, "Z (FLAT)", true) },
            { "combo 185x62",        comboBox (185, 62, "K-14", true) },
            { "combo disabled",      comboBox (110, 62, "RMS", false) },
            { "label",               label (false, true) },
            { "label editable",      label (true, true) },
            { "label disabled",      label (true, false) },
            { "slider value box",    sliderWithValueBox (juce::Slider::RotaryVerticalDrag) },
            { "bar value box",       sliderWithValueBox (juce::Slider::LinearBar) },
            { "tooltip",             tooltip() },
        };

        // Rows 0–7 are skins and rows 8–15 are panel skins, numbered by row % 8; for example, row
        // 11 is labelled "Panel 3".
        constexpr int numRows = 16;
        const int numColumns = (int) std::size (elements);
        // The image starts cleared and is then filled dark, so the 1-pixel gaps left around each
        // backdrop show as grid lines.
        juce::Image image (juce::Image::ARGB, headerW + numColumns * cellW, titleH + numRows * cellH, true, juce::SoftwareImageType());
        juce::Graphics g (image);
        g.fillAll (juce::Colour (0xff202020));
        g.setFont (13.0f);

        for (int column = 0; column < numColumns; ++column)
        {
            g.setColour (juce::Colours::white);
            g.drawText (elements[column].title, headerW + column * cellW, 0, cellW, titleH, juce::Justification::centred);
        }

        for (int row = 0; row < numRows; ++row)
        {
            // A new look-and-feel is made for each row and used only for that row's cells.
            auto lookAndFeel = makeGalleryLookAndFeel (row);
            const auto y = titleH + row * cellH;
            const auto name = juce::String (row < 8 ? "Skin " : "Panel ") + juce::String (row % 8);

            g.setColour (juce::Colours::white);
            // The font is set again here because a painter may have changed it in the previous
            // row.
            g.setFont (13.0f);
            g.drawText (name, 0, y, headerW, cellH, juce::Justification::centred);

            // The face colour of the colour skins, a neutral grey where the skin leaves it transparent.
            auto backdrop = lookAndFeel->findColour (juce::ProgressBar::backgroundColourId);
            if (backdrop.isTransparent())
                backdrop = juce::Colour (0xff7a7a72);

            for (int column = 0; column < numColumns; ++column)
            {
                // The backdrop fills the cell inset by 1 pixel, and the painter gets it inset by
                // 2. For column 3 of row 0, the cell is 720, 24, 200 × 80, and the painter draws
                // into 722, 26, 196 × 76.
                const juce::Rectangle<int> cell (headerW + column * cellW, y, cellW, cellH);
                g.setColour (backdrop);
                g.fillRect (cell.reduced (1));
                elements[column].paint (g, *lookAndFeel, cell.reduced (2));
            }
        }

        return image;
    }
}

int main (int argc, char** argv)
{
    // renderGallery is passed uncalled, along with the command-line arguments.
    return writeGalleryPng (argc, argv, renderGallery);
}
