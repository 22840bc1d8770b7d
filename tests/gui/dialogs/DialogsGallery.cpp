// Renders the settings pages and, in every skin, the preset browser in its three views with
// its open menu into one PNG for review:
//     DAXOvelmarDialogsGallery <output.png>
// (the `gallery` build target writes build/gallery/dialogs.png).

#include "tests/support/GalleryMain.h"
#include "tests/support/SkinLookAndFeels.h"
#include "tests/support/TempHome.h"
#include "gui/dialogs/GlobalSettingsComponent.h"
#include "gui/dialogs/MeterSettingsComponent.h"
#include "gui/dialogs/PresetBrowserComponent.h"
#include "gui/look/CopyLookAndFeelColours.h"
#include "gui/look/ImageTables.h"
#include "processor/Processor.h"

namespace
{
    // margin spaces every block and gap of the gallery; titleH is the band kept above each picture
    // for its caption, and the layout sums below count it for every caption.
    constexpr int margin = 24, titleH = 28;
    constexpr float guiScale = 0.70f;   // the largest window size
    const juce::Colour galleryBackground (0xff202020);

    // Turns design pixels into window pixels at guiScale, rounding to nearest: the dual strip's
    // 612 by 62 becomes 428.4 by 43.4, so 428 by 43.
    int r (int designPixels) { return juce::roundToInt ((float) designPixels * guiScale); }

    // Runs the message loop for 60 ms so that updates a newly built page posts to itself are
    // delivered before its snapshot is taken.
    void pumpMessages() { juce::MessageManager::getInstance()->runDispatchLoopUntil (60); }

    juce::Image snapshot (juce::Component& c)
    {
        // Children are included, and a scale of 1 gives one image pixel per component pixel.
        return c.createComponentSnapshot (c.getLocalBounds(), true, 1.0f);
    }

    void title (juce::Graphics& g, const juce::String& text, int x, int y, int w)
    {
        g.setColour (juce::Colours::white);
        g.setFont (juce::Font (16.0f, juce::Font::bold));
        // Text wider than w is shortened with an ellipsis rather than running into the next
        // picture.
        g.drawText (text, x, y, w, titleH, juce::Justification::centredLeft, true);
    }

    //==============================================================================
    /** The global page with the settings file given (none: no file). */
    juce::Image globalPage (Processor& processor, const char* settings)
    {
        const auto file = Processor::getSettingsFile();
        // The file is deleted first so that each page starts from exactly the text given, or from
        // no file when settings is null, whatever an earlier call left behind.
        file.deleteFile();

        if (settings != nullptr)
        {
            // The folder may not exist yet in a fresh home, so it is made before the text is
            // written.
            file.getParentDirectory().createDirectory();
            file.replaceWithText (settings);
        }

        // The page is built only after the file is in place, and it lives on the stack, so the
        // snapshot is taken before it is destroyed.
        GlobalSettingsComponent page (&processor);
        pumpMessages();
        return snapshot (page);
    }

    /** The meter page for a type and VU mode, with the hold needle's "inf" on. */
    juce::Image meterPage (Processor& processor, int type, float vuMode)
    {
        // The processor is shared by every call, so each page sees the VU mode, hold switch and
        // type set here, and anything else an earlier call changed. setValue takes a normalised
        // value, so the natural VU mode goes through toNormalised, while the hold switch is given
        // 1.0 directly.
        auto& mode = *processor.meterParams[MeterSettingIndex::VUmode];
        mode.setValue (mode.toNormalised (vuMode));
        processor.meterParams[MeterSettingIndex::VUholdTimeInf]->setValue (1.0f);
        processor.meterType = type;

        MeterSettingsComponent page (&processor);
        // The page is made visible and its timerCallback is run by hand once, between two pumps,
        // so that its timed refresh has happened when the snapshot is taken.
        page.setVisible (true);
        pumpMessages();
        page.timerCallback();
        pumpMessages();
        return snapshot (page);
    }

    //==============================================================================
    /** The three views of the preset strip, as the main component places them. */
    struct View
    {
        // dual and metersOnly are written into the ShowDualMeters and ShowMetersOnly parameters
        // before each browser is built, and they also pick the picture painted behind it.
        const char* name;
        bool dual, metersOnly;
        int x, y, w, h;   // design pixels in the window
    };

    // renderGallery labels strips by their index in this array and keeps the open menu only from
    // the entry that is dual but not meters-only, so the order here is the order of the strips in
    // each row.
    const View views[] =
    {
        { "dual",        true,  false, 320, 8, 612, 62 },
        { "single",      false, false, 189, 8, 257, 62 },
        { "meters only", true,  true,  217, -9, 200, 45 },
    };

    /** What lies behind the strip: the window's own pictures in the image skins, its face colour in the others. */
    void paintWindowBehind (juce::Graphics& g, juce::Rectangle<int> area, const View& view, int skin,
                            juce::LookAndFeel& lookAndFeel)
    {
        const auto& picture = view.dual ? getDualBackgroundImage (skin) : getSingleBackgroundImage (skin);

        // Skins without a window picture get a flat fill in the look's ProgressBar background
        // colour instead.
        if (! picture.isValid())
        {
            g.setColour (lookAndFeel.findColour (juce::ProgressBar::backgroundColourId));
            g.fillRect (area);
            return;
        }

        const auto& strip = getMetersOnlyStripImage (skin);

        // In the meters-only view, the strip picture is used when the skin has one. Its x is
        // offset by 20 and scaled by stripK, and its full height is taken.
        if (view.metersOnly && strip.isValid())
        {
            // The strip sits on the header strip, which spans the window less 20 pixels each side of the picture.
            const auto stripK = (float) (strip.getWidth() - 40) / 1248.0f;
            g.drawImage (strip, area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                         20 + juce::roundToInt ((float) view.x * stripK), 0,
                         juce::roundToInt ((float) view.w * stripK), strip.getHeight());
            return;
        }

        // k is the ratio between the picture's width and a fixed divisor for the view. For
        // example, a picture twice as wide as the divisor gives k = 2, so the dual view's x 320
        // and width 612 are read from picture columns 640 to 1864 and stretched into the area.
        const auto k = (float) picture.getWidth() / (view.dual ? 1312.0f : 682.0f);
        g.drawImage (picture, area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                     juce::roundToInt ((float) view.x * k), juce::roundToInt ((float) view.y * k),
                     juce::roundToInt ((float) view.w * k), juce::roundToInt ((float) view.h * k));
    }

    /** A parent in the skin, as the main component is. */
    struct SkinnedWindow : juce::Component
    {
        // The window owns its look-and-feel and installs it on itself so the browser, added as a
        // child, draws in the skin. The destructor deletes the children while the look-and-feel
        // member still exists, and then detaches it before the unique_ptr is destroyed.
        explicit SkinnedWindow (int skin) : lookAndFeel (makeSkinLookAndFeel (skin)) { setLookAndFeel (lookAndFeel.get()); }
        ~SkinnedWindow() override { deleteAllChildren(); setLookAndFeel (nullptr); }

        std::unique_ptr<LookAndFeelMorvandel> lookAndFeel;
    };

    //==============================================================================
    /** A menu drawn as JUCE's menu window draws it, through the menu's look-and-feel. */
    struct MenuPicture
    {
        juce::Image image;
        // openMenu uses these tops to line its submenu up with a row of the main menu.
        std::vector<int> itemTops;   // y of each item in the picture
    };

    /** highlighted: the row drawn under the mouse, -1 for the last row. */
    MenuPicture drawMenu (const juce::PopupMenu& menu, juce::LookAndFeel& lf, int highlighted)
    {
        // The first pass asks the look-and-feel for each item's ideal size, giving section headers
        // half as much height again and a quarter more width; for example, 80 by 20 becomes 100 by
        // 30. The widest item sets the width and the heights add up. The second pass draws the
        // rows.
        const auto options = juce::PopupMenu::Options();
        const auto border = lf.getPopupMenuBorderSizeWithOptions (options);

        struct Row { const juce::PopupMenu::Item* item; int height; };
        std::vector<Row> rows;
        int width = 0, height = 0;

        // The iterator is not recursive, so a submenu counts as a single row of this menu.
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        {
            const auto& item = it.getItem();
            int w = 0, h = 0;
            lf.getIdealPopupMenuItemSizeWithOptions (item.text, item.isSeparator, options.getStandardItemHeight(), w, h, options);

            if (item.isSectionHeader)
            {
                h += h / 2;
                w += w / 4;
            }

            // Rows keep pointers into the menu, which the caller's reference keeps alive until
            // drawing is done.
            rows.push_back ({ &item, h });
            width = juce::jmax (width, w);
            height += h;
        }

        MenuPicture picture;
        // The image starts transparent, with the border on all four sides, so anything the
        // background leaves unpainted stays see-through.
        picture.image = juce::Image (juce::Image::ARGB, width + 2 * border, height + 2 * border, true, juce::SoftwareImageType());
        juce::Graphics g (picture.image);
        lf.drawPopupMenuBackgroundWithOptions (g, picture.image.getWidth(), picture.image.getHeight(), options);

        int y = border;

        for (size_t i = 0; i < rows.size(); ++i)
        {
            const juce::Rectangle<int> area (border, y, width, rows[i].height);
            // Each row is clipped to its own area and drawn with its origin moved there, so the
            // look-and-feel paints it at zero origin and cannot spill into its neighbours.
            juce::Graphics::ScopedSaveState state (g);
            g.reduceClipRegion (area);
            g.setOrigin (area.getPosition());

            if (rows[i].item->isSectionHeader)
                lf.drawPopupMenuSectionHeaderWithOptions (g, area.withZeroOrigin(), rows[i].item->text, options);
            else
                lf.drawPopupMenuItemWithOptions (g, area.withZeroOrigin(),
                                                 (int) i == highlighted || (highlighted < 0 && i + 1 == rows.size()),
                                                 *rows[i].item, options);

            picture.itemTops.push_back (y);
            y += rows[i].height;
        }

        return picture;
    }

    /** The presets menu with its "USER" submenu open beside it, as the user sees it. */
    juce::Image openMenu (PresetBrowserComponent& browser)
    {
        // Both menus are drawn with the browser's presetLookAndFeel, which renderGallery has given
        // the skin's colours.
        auto& lf = browser.presetLookAndFeel;
        const auto main = drawMenu (browser.presetMenu, lf, -1);
        const auto sub = drawMenu (browser.userMenu, lf, 0);

        const auto shadow = 10;
        // The submenu overlaps the main menu by 2 pixels.
        const auto subX = main.image.getWidth() - 2;
        // subY lines the submenu's first item up with the main menu's last row. The submenu's
        // first item sits one border below its own top, so the border is taken off: a last row at
        // 104 with a border of 4 puts the submenu at 100.
        const auto subY = main.itemTops.back() - lf.getPopupMenuBorderSizeWithOptions (juce::PopupMenu::Options());
        // The canvas gets 10 extra pixels to the right and below so the offset shadows fit, and it
        // is as tall as the lower of the two menus.
        juce::Image image (juce::Image::ARGB, subX + sub.image.getWidth() + shadow,
                           juce::jmax (main.image.getHeight(), subY + sub.image.getHeight()) + shadow, true,
                           juce::SoftwareImageType());
        juce::Graphics g (image);
        const juce::DropShadow drop (juce::Colours::black.withAlpha (0.5f), 8, { 2, 3 });

        // Each shadow is drawn just before its menu so the menu covers it. The main menu goes
        // first, so the submenu's shadow falls on top of it.
        drop.drawForRectangle (g, main.image.getBounds());
        g.drawImageAt (main.image, 0, 0);
        drop.drawForRectangle (g, sub.image.getBounds().translated (subX, subY));
        g.drawImageAt (sub.image, subX, subY);
        return image;
    }

    //==============================================================================
    juce::Image renderGallery()
    {
        // home is declared first, so whatever it sets up exists before the Processor is built and
        // is torn down only after it.
        TempHome home;
        Processor processor;

        // The pages.
        const juce::Image globals[] =
        {
            globalPage (processor, nullptr),
            globalPage (processor, "<MorvandelDAXOvelmarSettings setKnobMode=\"2\" setKnobSensitivity=\"0.6\""
                                   " needleRefreshRate=\"2\" disableParamsIfHiddenOnGUI=\"1\" setTooltips=\"1\""
                                   " instanceLabelUsesStandardFont=\"1\" useOpenGL=\"1\"/>"),
        };
        // The titles are matched to the pictures in globals by index.
        const char* globalTitles[] = { "Global Settings: no file (defaults)", "Global Settings: all on" };

        struct MeterCase { const char* name; int type; float mode; };
        // Each case sets meterType and the natural VU mode. Captions are read from meterCases[i]
        // for meters[i], so the two keep the same order.
        const MeterCase meterCases[] = { { "VU, DAXO 2", 0, 1.0f }, { "VU, ideal", 0, 2.0f }, { "DIN", 1, 1.0f },
                                         { "BBC", 2, 1.0f }, { "EBU", 3, 1.0f }, { "Nordic", 4, 1.0f }, { "RMS", 5, 1.0f } };
        std::vector<juce::Image> meters;

        for (const auto& m : meterCases)
            meters.push_back (meterPage (processor, m.type, m.mode));

        // Two user presets for the menus.
        const auto presets = Processor::getUserPresetFolder();
        presets.createDirectory();
        // The two files go in before any browser is built, so the USER submenu has entries to
        // list.
        presets.getChildFile ("Bass DI.xml").replaceWithText ("<MorvandelDAXOvelmar presetname=\"Bass DI\"/>");
        presets.getChildFile ("Vocal Bus.xml").replaceWithText ("<MorvandelDAXOvelmar presetname=\"Vocal Bus\"/>");
        processor.presetName = "Standard VU";

        // The browsers, in every skin.
        struct SkinRow { std::vector<juce::Image> strips; juce::Image menu; };
        std::vector<SkinRow> skinRows;

        // The 8 skins match skinNames and the 8 row heights counted into the image height below.
        for (int skin = 0; skin < 8; ++skin)
        {
            SkinRow row;

            for (const auto& view : views)
            {
                // The view's parameters are set before the browser is constructed, so it is built
                // for that view.
                auto& dual = *processor.meterParams[MeterSettingIndex::ShowDualMeters];
                auto& metersOnly = *processor.meterParams[MeterSettingIndex::ShowMetersOnly];
                dual.setValue (view.dual ? 1.0f : 0.0f);
                metersOnly.setValue (view.metersOnly ? 1.0f : 0.0f);

                SkinnedWindow window (skin);
                // The browser is created with new because the window's destructor deletes its
                // children. The window is local to the loop, so each browser goes away at the end
                // of its pass.
                auto* browser = new PresetBrowserComponent (&processor);
                // With its timer stopped, the browser does not change between being laid out and
                // being snapshotted.
                browser->stopTimer();
                window.addAndMakeVisible (browser);
                window.setSize (r (view.w), r (view.h));
                browser->setBounds (window.getLocalBounds());
                // This runs after the browser has joined the skinned window, so the colours it
                // finds come from the skin.
                copyLookAndFeelColours (*browser, browser->presetLookAndFeel);

                // Each strip is the window background with the browser's snapshot drawn on top of
                // it, so see-through parts of the browser show what lies behind. The Graphics is
                // scoped so it is finished before the strip is stored.
                juce::Image strip (juce::Image::ARGB, window.getWidth(), window.getHeight(), true, juce::SoftwareImageType());
                {
                    juce::Graphics g (strip);
                    paintWindowBehind (g, strip.getBounds(), view, skin, *window.lookAndFeel);
                    g.drawImageAt (snapshot (*browser), 0, 0);
                }
                row.strips.push_back (strip);

                if (view.dual && ! view.metersOnly)
                {
                    browser->updatePresetMenu();
                    // updatePresetMenu fills the menus from the user preset folder before they are
                    // drawn.
                    row.menu = openMenu (*browser);
                }
            }

            skinRows.push_back (row);
        }

        // Lay it all out.
        const auto globalsW = 2 * (GlobalSettingsComponent::pageWidth + margin);
        const auto metersPerRow = 4;
        const auto meterW = MeterSettingsComponent::pageWidth + margin;
        const auto meterH = MeterSettingsComponent::pageHeight + titleH + margin;
        const auto stripsW = r (612) + margin;
        int menuW = 0, rowH = 0;

        // Every skin row gets the same height: its caption and margin plus whichever is taller,
        // the stack of strips (caption, image and a 12 px gap each) or the menu. The maximum is
        // taken over all skins.
        for (const auto& row : skinRows)
        {
            menuW = juce::jmax (menuW, row.menu.getWidth());
            int stack = 0;
            for (const auto& s : row.strips)
                stack += titleH + s.getHeight() + 12;
            rowH = juce::jmax (rowH, juce::jmax (stack, row.menu.getHeight()) + titleH + margin);
        }

        const auto width = margin + juce::jmax (globalsW, metersPerRow * meterW, stripsW + menuW + 2 * margin);
        const auto globalsH = titleH + GlobalSettingsComponent::pageHeight + margin;
        // Seven meter cases at four per row need two rows.
        const auto metersH = 2 * meterH;
        const auto height = margin + globalsH + metersH + 8 * rowH;

        juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
        juce::Graphics g (image);
        g.fillAll (galleryBackground);

        int y = margin;

        for (int i = 0; i < 2; ++i)
        {
            const auto x = margin + i * (GlobalSettingsComponent::pageWidth + margin);
            title (g, globalTitles[i], x, y, GlobalSettingsComponent::pageWidth);
            g.drawImageAt (globals[i], x, y + titleH);
        }

        y += globalsH;

        for (size_t i = 0; i < meters.size(); ++i)
        {
            // Column and row come from i modulo 4 and i divided by 4: case 5, "Nordic", lands in
            // column 1 of the second row.
            const auto x = margin + (int) (i % metersPerRow) * meterW;
            const auto top = y + (int) (i / metersPerRow) * meterH;
            title (g, juce::String ("Meter Settings: ") + meterCases[i].name + (i == 0 ? " (hold needle inf on)" : ""),
                   x, top, MeterSettingsComponent::pageWidth);
            g.drawImageAt (meters[i], x, top + titleH);
        }

        y += metersH;
        const char* skinNames[] = { "creme", "blue", "woody", "neon", "brown", "beige", "green", "sky" };

        for (int skin = 0; skin < 8; ++skin)
        {
            const auto& row = skinRows[(size_t) skin];
            const auto top = y + skin * rowH;
            title (g, "Preset browser, skin " + juce::String (skin) + " \"" + skinNames[skin] + "\"", margin, top, stripsW);

            int stripY = top + titleH;

            // Each strip's label sits in a band 6 px shorter than a caption, with the strip below
            // it. The step is the same one used for the stack in rowH, so the strips fit their
            // row.
            for (size_t v = 0; v < row.strips.size(); ++v)
            {
                g.setColour (juce::Colours::lightgrey);
                g.setFont (13.0f);
                g.drawText (views[v].name, margin, stripY, stripsW, titleH - 6, juce::Justification::bottomLeft);
                g.drawImageAt (row.strips[v], margin, stripY + titleH);
                stripY += titleH + row.strips[v].getHeight() + 12;
            }

            g.setColour (juce::Colours::lightgrey);
            g.setFont (13.0f);
            // The menu column starts one margin to the right of the strips column, at the top of
            // the skin's row.
            g.drawText ("menu, USER open (two user presets)", margin + stripsW + margin, top, menuW, titleH,
                        juce::Justification::centredLeft);
            g.drawImageAt (row.menu, margin + stripsW + margin, top + titleH);
        }

        return image;
    }
}

int main (int argc, char** argv)
{
    // writeGalleryPng is handed the arguments and renderGallery and returns the exit code.
    return writeGalleryPng (argc, argv, renderGallery);
}
