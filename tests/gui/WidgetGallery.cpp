// Renders every widget of the kit in every skin and panel skin into one PNG for review:
//     DAXOvelmarWidgetGallery <output.png>
// (the `gallery` build target writes build/gallery/widgets.png).

#include "tests/support/GalleryMain.h"
#include "tests/support/SkinLookAndFeels.h"
#include "gui/editor/SkinStyle.h"
#include "gui/look/ArrowButton_Morvandel.h"
#include "gui/look/GlassButton.h"
#include "gui/look/Label_Instance.h"
#include "gui/look/LookAndFeelPanel.h"
#include "gui/look/RadioButton_Int.h"
#include "gui/look/RotaryIndicatorComponent.h"
#include "gui/look/SuperComboBox_Int.h"
#include "gui/look/SuperComboBox_Param.h"
#include "gui/look/SuperKnobComposed_Param.h"
#include "gui/look/TextButton_Morvandel.h"
#include "gui/look/TextButton_TwoStates_Morvandel.h"
#include "gui/look/ToggleButton_Morvandel.h"
#include "gui/look/ImageTables.h"

#include <functional>
#include <iostream>

namespace
{
    // Pixel layout of the output image: each entry of columns gets a cellW-wide cell, the row
    // headers take headerW on the left, and the column titles take titleH at the top. numRows is
    // 16 because renderGallery derives the skin as row % 8, so it draws eight skin rows and then
    // eight panel rows. With the fifteen columns below, the image is 90 + 15 * 190 = 2940 pixels
    // wide and 24 + 16 * 200 = 3224 pixels tall.
    constexpr int cellW = 190, cellH = 200, headerW = 90, titleH = 24, numRows = 16;

    /** Values the bound widgets show. */
    struct Bindings
    {
        // The range is -24..24 in 0.1 steps, starting at -3.5. The string function formats one
        // decimal and appends " dB", so the knob shows "-3.5 dB" rather than the bare value.
        juce::AudioParameterFloat trim { "TrimL", "TrimL", { -24.0f, 24.0f, 0.1f }, -3.5f,
                                         juce::AudioParameterFloatAttributes().withStringFromValueFunction (
                                             [] (float v, int) { return juce::String (v, 1) + " dB"; }) };
        // Starts at index 4, which is "M" in the choice list.
        juce::AudioParameterChoice monitor { "Monitor", "Monitor", { "LR", "RL", "L", "R", "M", "S" }, 4 };
        // Passed by address to the composed knob as its default value.
        float trimDefault = 0.0f;
        // The radio group and the int combo are bound to these two by address. A single Bindings
        // is shared by every cell, so every row shows the same values.
        RelaxedAtomic<int> weighting { 2 }, display { 1 };
        SharedString instanceName { "Bass DI" };
    };

    using Maker = std::function<std::unique_ptr<juce::Component> (Bindings&, int skin)>;

    // Pairs a header title with a factory. renderGallery calls make once per cell, so each cell
    // gets a freshly built widget for that row's skin.
    struct Column
    {
        const char* title;
        Maker make;
    };

    // kind and icon are set before setSkin. In the render tests, the pictures that setSkin chooses
    // depend on both skin and kind.
    std::unique_ptr<juce::Component> glass (int skin, int kind, int icon, bool on, bool enabled, const char* text, int w, int h)
    {
        auto b = std::make_unique<GlassButton> (text);
        b->kind = kind;
        b->icon = icon;
        b->setSkin (skin);
        b->setToggleState (on, juce::dontSendNotification);
        b->setEnabled (enabled);
        b->setSize (w, h);
        return b;
    }

    /** A plain component that owns the children it shows. */
    struct Holder : juce::Component
    {
        // Takes ownership of a raw pointer through owned, sizes the child and shows it. It returns
        // the typed pointer so callers can chain setToggleState or set fields on the new child.
        template <typename ComponentType>
        ComponentType* add (ComponentType* c, juce::Rectangle<int> bounds)
        {
            owned.add (c);
            c->setBounds (bounds);
            addAndMakeVisible (c);
            return c;
        }

        // Deletes the children when the Holder goes, because juce::Component does not delete its
        // children itself.
        juce::OwnedArray<juce::Component> owned;
    };

    // Every maker must give its widget a size, because renderGallery centres each snapshot using
    // the widget's width and height.
    template <typename ComponentType>
    std::unique_ptr<juce::Component> sized (std::unique_ptr<ComponentType> c, int w, int h)
    {
        c->setSize (w, h);
        return c;
    }

    // Left-to-right order of the gallery. Makers that ignore the skin argument differ between rows
    // only by the look-and-feel that renderGallery sets.
    const Column columns[] =
    {
        { "glass square off",  [] (Bindings&, int s) { return glass (s, 0, 0, false, true, "LR", 90, 90); } },
        { "glass square on",   [] (Bindings&, int s) { return glass (s, 0, 0, true, true, "MID", 90, 90); } },
        { "glass on disabled", [] (Bindings&, int s) { return glass (s, 0, 0, true, false, "SIDE", 90, 90); } },
        { "glass power on",    [] (Bindings&, int s) { return glass (s, 1, 1, true, true, "", 40, 40); } },
        { "glass spanner",     [] (Bindings&, int s) { return glass (s, 1, 2, false, true, "", 40, 40); } },
        { "glass contrast",    [] (Bindings&, int s) { return glass (s, 1, 4, true, true, "", 40, 40); } },
        { "glass pill",        [] (Bindings&, int s) { return glass (s, 2, 0, true, true, "LISTEN", 110, 62); } },
        { "radio group",       [] (Bindings& b, int s)
            {
                // Three options bound to display. Calling timerCallback directly pulls the bound
                // value into the buttons, because the snapshot is taken immediately and no timer
                // fires before it.
                auto r = std::make_unique<RadioButton_Int> (&b.display, 3, juce::StringArray { "L", "R", "M" });
                r->setSkin (s);
                r->timerCallback();
                r->setSize (180, 88);
                return std::unique_ptr<juce::Component> (std::move (r));
            } },
        { "composed knob",     [] (Bindings& b, int s)
            {
                // No setSize call is made here. The knob's size comes from the shown calls, and
                // timerCallback below loads the trim value before the snapshot.
                auto k = std::make_unique<SuperKnobComposed_Param> (&b.trim, &b.trimDefault);
                SkinStyle::applyToKnob (*k, s);   // as the window's skin switching does
                k->captionLabel->setText ("TRIM LEFT", juce::dontSendNotification);
                k->timerCallback();
                return std::unique_ptr<juce::Component> (std::move (k));
            } },
        { "indicator 0.3",     [] (Bindings&, int)
            {
                // Neither skin nor look-and-feel feed into the value or colour, so this cell
                // differs between rows only in whatever the look-and-feel changes.
                auto r = std::make_unique<RotaryIndicatorComponent>();
                r->value = 0.3f;
                r->colour = juce::Colour (0xff31ff00);
                return sized (std::move (r), 150, 150);
            } },
        { "arrows",            [] (Bindings&, int)
            {
                auto holder = std::make_unique<Holder>();
                // A direction of 0.25 points down and 0.75 points up, as ArrowRenderTest checks.
                const float directions[] = { 0.0f, 0.25f, 0.5f, 0.75f };

                // Each direction appears twice: the top row is off, and the row at y = 44 is
                // toggled on. Steps of 40 px across four directions fill the 160 x 80 holder.
                for (int i = 0; i < 4; ++i)
                {
                    holder->add (new ArrowButton_Morvandel ("a", directions[i]), { i * 40, 0, 36, 36 });
                    holder->add (new ArrowButton_Morvandel ("a", directions[i]), { i * 40, 44, 36, 36 })
                        ->setToggleState (true, juce::dontSendNotification);
                }

                return sized (std::move (holder), 160, 80);
            } },
        { "two-state, text",   [] (Bindings&, int)
            {
                auto holder = std::make_unique<Holder>();
                // The "+"/"-" texts replace the default "ON"/"OFF".
                auto* twoStates = holder->add (new TextButton_TwoStates_Morvandel(), { 0, 0, 40, 40 });
                twoStates->onText = "+";
                twoStates->offText = "-";
                holder->add (new TextButton_Morvandel ("IN PLACE"), { 50, 0, 110, 30 })
                    ->setToggleState (true, juce::dontSendNotification);
                holder->add (new ToggleButton_Morvandel ("Show values"), { 0, 50, 170, 26 })
                    ->setToggleState (true, juce::dontSendNotification);
                return sized (std::move (holder), 170, 80);
            } },
        { "combo int beside",  [] (Bindings& b, int)
            {
                // Item IDs start at 1. combo->timerCallback pulls the bound weighting into the
                // combo after its items exist, so the order of these calls matters.
                auto c = std::make_unique<SuperComboBox_Int> (&b.weighting, true);
                c->captionLabel->setText ("WEIGHT", juce::dontSendNotification);
                c->combo->addItemList ({ "Z (FLAT)", "A", "B", "C", "D", "K" }, 1);
                c->combo->timerCallback();
                return sized (std::move (c), 180, 62);
            } },
        { "combo param above", [] (Bindings& b, int)
            {
                // The items come from the parameter's own choices, so the combo lists exactly the
                // six monitor modes with IDs starting at 1.
                auto c = std::make_unique<SuperComboBox_Param> (&b.monitor, false, false);
                c->captionLabel->setText ("MONITOR", juce::dontSendNotification);
                c->combo->addItemList (b.monitor.choices, 1);
                c->combo->timerCallback();
                return sized (std::move (c), 112, 94);
            } },
        { "instance label",    [] (Bindings& b, int)
            {
                // A grey outline makes the label's bounds visible against the cell backdrop.
                auto l = std::make_unique<Label_Instance> (&b.instanceName);
                l->setColour (juce::Label::outlineColourId, juce::Colours::grey);
                return sized (std::move (l), 170, 30);
            } },
    };

    // Draws every column title, then for each row a header, backdrop-filled cells and one centred
    // snapshot per column. The snapshot is taken with the row's look-and-feel attached.
    juce::Image renderGallery()
    {
        const int numColumns = (int) std::size (columns);
        // true clears the image to transparent. The software image type keeps the pixels in
        // memory, independent of any native image backend.
        juce::Image image (juce::Image::ARGB, headerW + numColumns * cellW, titleH + numRows * cellH, true,
                           juce::SoftwareImageType());
        juce::Graphics g (image);
        g.fillAll (juce::Colour (0xff202020));
        g.setFont (13.0f);
        g.setColour (juce::Colours::white);

        for (int column = 0; column < numColumns; ++column)
            g.drawText (columns[column].title, headerW + column * cellW, 0, cellW, titleH, juce::Justification::centred);

        // Declared outside the row loop, so the bound values outlive every widget built from them.
        Bindings bindings;

        for (int row = 0; row < numRows; ++row)
        {
            // Built per row and kept for the whole row. Rows 0-7 use the skin look-and-feels and
            // rows 8-15 the panel ones, for example row 11 is labelled "Panel 3" and passes skin 3
            // to the makers.
            auto lookAndFeel = makeGalleryLookAndFeel (row);
            const auto skin = row % 8;
            const auto y = titleH + row * cellH;

            g.setColour (juce::Colours::white);
            g.drawText (juce::String (row < 8 ? "Skin " : "Panel ") + juce::String (skin), 0, y, headerW, cellH,
                        juce::Justification::centred);

            // The backdrop is the look-and-feel's progress-bar background. A transparent value
            // falls back to a fixed grey so the widgets are not drawn onto the near-black page.
            auto backdrop = lookAndFeel->findColour (juce::ProgressBar::backgroundColourId);
            if (backdrop.isTransparent())
                backdrop = juce::Colour (0xff7a7a72);

            for (int column = 0; column < numColumns; ++column)
            {
                const juce::Rectangle<int> cell (headerW + column * cellW, y, cellW, cellH);
                g.setColour (backdrop);
                // reduced (1) leaves a 1 px strip of the 0xff202020 page between neighbouring
                // cells.
                g.fillRect (cell.reduced (1));

                auto widget = columns[column].make (bindings, skin);
                // The look-and-feel is attached before the snapshot and detached before the widget
                // is destroyed at the end of this iteration.
                widget->setLookAndFeel (lookAndFeel.get());
                const auto snapshot = widget->createComponentSnapshot (widget->getLocalBounds(), true, 1.0f);
                // Centring example: a 90 x 90 glass button in the first column of row 0 has cell
                // centre (185, 124) and is drawn at (140, 79).
                const auto at = cell.getCentre() - juce::Point<int> (widget->getWidth() / 2, widget->getHeight() / 2);
                g.drawImageAt (snapshot, at.x, at.y);
                widget->setLookAndFeel (nullptr);
            }
        }

        return image;
    }
}

// Hands the command line and the renderer to writeGalleryPng, whose result becomes the exit code.
int main (int argc, char** argv)
{
    return writeGalleryPng (argc, argv, renderGallery);
}
