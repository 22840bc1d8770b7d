#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>
#include <vector>

/** The list of every embedded picture: its file name in resources/images, its file format and
    the painter that draws it. The generator writes and checks exactly these files.
*/
class PictureCatalogue
{
public:
    /** How a picture is stored. */
    enum class Format { palettePng, rgbaPng, jpeg };

    /** One picture of the catalogue. */
    struct Picture
    {
        juce::String fileName;
        Format format;
        std::function<juce::Image()> paint;
    };

    /** Every picture, in a fixed order. */
    static const std::vector<Picture>& all();

    /** Paints and encodes one picture: the exact bytes of its file. */
    static juce::MemoryBlock encode (const Picture& picture);

    /** A review sheet of decoded pictures on a checkerboard, filmstrips shown as a grid of frames. */
    static juce::Image contactSheet (const std::vector<std::pair<juce::String, juce::Image>>& pictures);

private:
    PictureCatalogue() = delete;
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PictureCatalogue)
};
