// Renders the plug-in window, built as a host opens it, for review:
//     DAXOvelmarWindowGallery <folder>           skin-0..7.png   each skin, GUI size 3, dual view with panel
//                                                view-*.png      skin 0 in every view
//                                                size-0..5.png   skin 0 at each GUI size
//                                                scale2-skin-0, -3, -4.png  as a host with a content
//                                                                scale of 2 shows the window
//     DAXOvelmarWindowGallery --readme <file>    the picture the README shows
// (the `gallery` build target writes build/gallery/windows/, `readme-picture` docs/window.png).

#include <functional>
#include <iostream>

#include "tests/support/GalleryMain.h"
#include "tests/support/WindowTestHarness.h"

namespace
{
    using namespace MeterSettingIndex;

    void setSwitch (Processor& p, int index, bool on)   { p.meterParams[index]->value = on ? 1.0f : 0.0f; }

    /** A signal in mid-swing, a few tools in use and a named instance: a window as it looks at work. */
    void prepareWindow (Processor& p)
    {
        p.needlePosition[0] = 0.66;
        p.needlePosition[1] = 0.58;
        p.holdNeedlePosition[0] = 0.79;
        p.holdNeedlePosition[1] = 0.72;
        p.peakLevel[0] = 0.56;
        p.peakLevel[1] = 0.45;
        p.peakHoldLevel[0] = 0.89;
        p.peakHoldLevel[1] = 0.70;
        p.needleReadoutLevel[0] = 0.71;
        p.needleReadoutLevel[1] = 0.62;
        p.peakReadoutLevel[0] = 0.93;
        p.peakReadoutLevel[1] = 0.81;
        p.ledLevel[0] = 0.8;
        p.ledLevel[1] = 0.5;

        setSwitch (p, ShowHoldNeedle, true);
        setSwitch (p, ShowMeterValues, true);
        setSwitch (p, ShowChannelTools, true);
        setSwitch (p, ShowPanel, true);
        setSwitch (p, ShowDualMeters, true);
        setSwitch (p, ShowInstanceLabel, false);
        p.instanceLabel = "Mix bus";
        p.guiSize = 3;
        p.displaySolo = 1;

        ProcessorHarness::hostSets (*p.trimL, -2.5f);
        ProcessorHarness::hostSets (*p.trimR, -2.5f);
        ProcessorHarness::hostSets (*p.link, 1.0f);
        ProcessorHarness::hostSets (*p.filterOn, 1.0f);
        ProcessorHarness::hostSets (*p.filterHPF, 30.0f);
        ProcessorHarness::hostSets (*p.dynEqOn, 1.0f);
        p.dynEqGain = 0.7;
    }

    /** Opens the window on the prepared state changed by adjust, settles it and renders it. */
    juce::Image render (const std::function<void (Processor&)>& adjust)
    {
        WindowTestHarness h;
        prepareWindow (h.processor);
        adjust (h.processor);
        h.open();
        h.settle();
        h.settle();
        return h.snapshot();
    }

    /** The window as a host with a content scale of 2 shows it: the editor, scaled by the host, in
        a host window of twice its size, which is painted at the display's own scale. */
    juce::Image renderAtContentScale2 (int skin)
    {
        WindowTestHarness h;
        prepareWindow (h.processor);
        h.processor.skin = skin;
        auto& editor = h.open();
        h.settle();
        h.settle();

        juce::Component hostWindow;
        hostWindow.addAndMakeVisible (editor);
        editor.setScaleFactor (2.0f);
        hostWindow.setSize (2 * editor.getWidth(), 2 * editor.getHeight());

        auto image = hostWindow.createComponentSnapshot (hostWindow.getLocalBounds(), true, 1.0f);
        hostWindow.removeChildComponent (&editor);
        return image;
    }

    bool write (const juce::Image& image, const juce::File& file)
    {
        file.getParentDirectory().createDirectory();
        file.deleteFile();
        juce::FileOutputStream stream (file);

        if (! stream.openedOk() || ! juce::PNGImageFormat().writeImageToStream (image, stream))
        {
            std::cerr << "could not write " << file.getFullPathName() << "\n";
            return false;
        }

        return true;
    }

    struct View
    {
        const char* name;
        std::function<void (Processor&)> adjust;
    };

    const View views[] =
    {
        { "dual",               [] (Processor&) {} },
        { "dual-no-panel",      [] (Processor& p) { setSwitch (p, ShowPanel, false); } },
        { "single",             [] (Processor& p) { setSwitch (p, ShowDualMeters, false); } },
        { "single-no-panel",    [] (Processor& p) { setSwitch (p, ShowDualMeters, false); setSwitch (p, ShowPanel, false); } },
        { "single-no-tools",    [] (Processor& p) { setSwitch (p, ShowDualMeters, false); setSwitch (p, ShowChannelTools, false); } },
        { "dual-mid-side",      [] (Processor& p) { p.displayDuo = 1; ProcessorHarness::hostSets (*p.trimSide, 3.0f); } },
        { "meters-only-dual",   [] (Processor& p) { setSwitch (p, ShowMetersOnly, true); } },
        { "meters-only-single", [] (Processor& p) { setSwitch (p, ShowMetersOnly, true); setSwitch (p, ShowDualMeters, false); } },
        { "hide-all",           [] (Processor& p) { setSwitch (p, ShowMetersOnly, true); setSwitch (p, HideAll, true); } },
        { "label",              [] (Processor& p) { setSwitch (p, ShowInstanceLabel, true); } },
        { "mono",               [] (Processor& p) { p.monoInput = true; } },
        { "rms",                [] (Processor& p) { p.meterType = 5; p.meterParams[RmsOffset]->value = 3.0f; } },
    };
}

int main (int argc, char** argv)
{
    if (argc == 3 && juce::String (argv[1]) == "--readme")
    {
        return writeGalleryPng (argc - 1, argv + 1, []
        {
            return render ([] (Processor& p) { setSwitch (p, ShowInstanceLabel, true); });
        });
    }

    if (argc != 2)
    {
        std::cerr << "usage: " << argv[0] << " <folder> | --readme <file.png>\n";
        return 2;
    }

    juce::ScopedJuceInitialiser_GUI juce;
    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
    auto ok = true;

    for (int skin = 0; skin < WindowIndex::numSkins; ++skin)
        ok = write (render ([skin] (Processor& p) { p.skin = skin; }), folder.getChildFile ("skin-" + juce::String (skin) + ".png")) && ok;

    for (const auto& view : views)
        ok = write (render (view.adjust), folder.getChildFile (juce::String ("view-") + view.name + ".png")) && ok;

    for (int size = 0; size < WindowIndex::numGuiSizes; ++size)
        ok = write (render ([size] (Processor& p) { p.guiSize = size; }), folder.getChildFile ("size-" + juce::String (size) + ".png")) && ok;

    for (const int skin : { 0, 3, 4 })
        ok = write (renderAtContentScale2 (skin), folder.getChildFile ("scale2-skin-" + juce::String (skin) + ".png")) && ok;

    std::cout << "wrote " << folder.getFullPathName() << "\n";
    return ok ? 0 : 1;
}
