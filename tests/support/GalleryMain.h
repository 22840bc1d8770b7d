#pragma once

#include <functional>
#include <iostream>
#include <juce_gui_basics/juce_gui_basics.h>

/** The body of a gallery program: renders one picture and writes it to the PNG named by argv[1]. */
inline int writeGalleryPng (int argc, char** argv, const std::function<juce::Image()>& render)
{
    if (argc < 2)
    {
        std::cerr << "usage: " << argv[0] << " <output.png>\n";
        return 2;
    }

    juce::ScopedJuceInitialiser_GUI juce;
    const juce::File output (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
    output.getParentDirectory().createDirectory();
    output.deleteFile();

    juce::FileOutputStream stream (output);

    if (! stream.openedOk() || ! juce::PNGImageFormat().writeImageToStream (render(), stream))
    {
        std::cerr << "could not write " << output.getFullPathName() << "\n";
        return 1;
    }

    std::cout << "wrote " << output.getFullPathName() << "\n";
    return 0;
}
