// Picture generator: draws every embedded picture of the plug-in.
//   DaxoImagegen --write DIR          write all pictures into DIR
//   DaxoImagegen --check DIR          exit 1 when a file in DIR differs from what the generator draws
//   DaxoImagegen --contact-sheet FILE render every picture into one review sheet (PNG)
//   DaxoImagegen --previews DIR       write composites (meters, knobs, windows) for review

#include "tools/imagegen/PictureCatalogue.h"
#include "processor/MeterColours.h"

#include <iostream>

namespace
{
    // Linear search by file name; the first match wins and nullptr means no picture has that name.
    const juce::Image* find (const std::vector<std::pair<juce::String, juce::Image>>& pictures, const juce::String& name)
    {
        for (auto& [n, image] : pictures)
            if (n == name)
                return &image;

        return nullptr;
    }

    /** A meter as the window shows it: face colour, a sketch of a scale and a needle, then the overlay. */
    juce::Image meterPreview (const juce::Image& overlay, int skin, int contrast, float needle)
    {
        // The preview takes the overlay's size, so the overlay drawn at (0, 0) covers it exactly.
        const int w = overlay.getWidth(), h = overlay.getHeight();
        juce::Image image (juce::Image::ARGB, w, h, true);
        juce::Graphics g (image);

        auto inner = meterFaceInnerColours[contrast][skin], outer = meterFaceOuterColours[contrast][skin];
        // A radial gradient centred at the bottom middle, reaching the outer colour at a distance
        // of one image height.
        g.setGradientFill (juce::ColourGradient (inner, (float) w * 0.5f, (float) h, outer, (float) w * 0.5f, (float) h * 2.0f, true));
        g.fillAll();

        // The pivot sits 8 px below the bottom edge, like the dome in the face overlay, and every
        // arc and tick is centred on it.
        const juce::Point<float> pivot ((float) w * 0.5f, (float) h + 8.0f);
        juce::Path arc;
        // Arc angles run clockwise from 12 o'clock, as in getPointOnCircumference: the ink scale
        // spans -0.95..0.55 rad and the red zone spans 0.55..0.95.
        arc.addCentredArc (pivot.x, pivot.y, 175.0f, 175.0f, 0.0f, -0.95f, 0.55f, true);
        g.setColour (meterInkColours[contrast][skin]);
        g.strokePath (arc, juce::PathStrokeType (2.0f));
        juce::Path red;
        red.addCentredArc (pivot.x, pivot.y, 178.0f, 178.0f, 0.0f, 0.55f, 0.95f, true);
        g.setColour (meterRedZoneColours[contrast][skin]);
        g.strokePath (red, juce::PathStrokeType (8.0f));

        g.setColour (meterInkColours[contrast][skin]);
        // Thirteen ticks from -0.95 to 0.95 rad, 1.9 / 12 ≈ 0.158 rad apart, each between radius
        // 165 and 185.
        for (int k = 0; k <= 12; ++k)
        {
            auto a = -0.95f + 1.9f * (float) k / 12.0f;
            g.drawLine (juce::Line<float> (pivot.getPointOnCircumference (165.0f, a), pivot.getPointOnCircumference (185.0f, a)), 2.0f);
        }

        g.drawLine (juce::Line<float> (pivot, pivot.getPointOnCircumference (200.0f, needle)), 2.2f);
        g.drawImageAt (overlay, 0, 0);
        return image;
    }

    /** A knob as the window shows it: shadow, filmstrip frame, cap and pointer layer. */
    juce::Image knobPreview (const std::vector<std::pair<juce::String, juce::Image>>& pictures, int skin, int frame)
    {
        juce::Image image (juce::Image::ARGB, 175, 175, true);
        juce::Graphics g (image);
        g.setOpacity (0.35f);
        // The result of find is dereferenced unchecked here, so the catalogue must contain
        // knobShadow.png; the 220 x 220 shadow is scaled to 175 and moved 13 px down.
        g.drawImage (*find (pictures, "knobShadow.png"), 0, 13, 175, 175, 0, 0, 220, 220);
        g.setOpacity (1.0f);

        auto drawFrame = [&] (const juce::Image* strip)
        {
            if (strip != nullptr)
                g.drawImage (*strip, 26, 26, 123, 123, 0, frame * 125, 125, 125);
        };

        // Skins 1 to 3 all use the skin-1 skirt strip and differ only in their cap and pointer
        // layer, drawn over it in that order.
        drawFrame (find (pictures, skin == 0 ? "knobStripSkin0.png" : "knobStripSkin1.png"));
        if (skin > 0)
        {
            g.drawImage (*find (pictures, "knobCapSkin" + juce::String (skin) + ".png"), 26, 26, 123, 123, 0, 0, 125, 125);
            drawFrame (find (pictures, "knobLayerSkin" + juce::String (skin) + ".png"));
        }

        return image;
    }

    /** The reviewed composites: meters, knobs and whole windows with their meters in place. */
    std::vector<std::pair<juce::String, juce::Image>> previews (const std::vector<std::pair<juce::String, juce::Image>>& pictures)
    {
        std::vector<std::pair<juce::String, juce::Image>> result;

        for (int skin = 0; skin < 4; ++skin)
        {
            auto s = juce::String (skin);
            juce::Image meters[2];

            for (int row = 0; row < 2; ++row)
            {
                auto* overlay = find (pictures, "meterFaceSkin" + s + (row == 0 ? "Normal.png" : "Contrast.png"));
                // Row 0 is the normal face with its needle at -0.3 rad; row 1 is the contrast face
                // with its needle at 0.2 rad.
                meters[row] = meterPreview (*overlay, skin, row, -0.3f + 0.5f * (float) row);
                result.emplace_back ("preview meter skin " + s + " row " + juce::String (row), meters[row]);
            }

            juce::Image knobs (juce::Image::ARGB, 525, 175, true);
            {
                juce::Graphics g (knobs);
                g.fillAll (juce::Colour (0xff505458));
                for (int k = 0; k < 3; ++k)
                    g.drawImageAt (knobPreview (pictures, skin, k * 71 + (k == 2 ? 1 : 0)), k * 175, 0);
            }
            result.emplace_back ("preview knobs skin " + s, knobs);

            auto* face = find (pictures, "windowDualSkin" + s + ".png");
            juce::Image window (juce::Image::ARGB, face->getWidth(), face->getHeight(), true);
            {
                juce::Graphics g (window);
                g.fillAll (juce::Colours::black);
                // Layout numbers are for a 1312-pixel-wide window; k scales them to the face's
                // real width.
                const float k = (float) face->getWidth() / 1312.0f;
                for (int m = 0; m < 2; ++m)
                    g.drawImage (meters[0], juce::Rectangle<float> ((52.0f + 625.0f * (float) m) * k, 128.0f * k, 584.0f * k, 287.0f * k));
                g.drawImageAt (*face, 0, 0);
                for (int m = 0; m < 2; ++m)
                    g.drawImage (knobPreview (pictures, skin, 40 + 60 * m), juce::Rectangle<float> ((254.0f + 624.0f * (float) m) * k, 446.0f * k, 175.0f * k, 175.0f * k));
            }
            result.emplace_back ("preview window skin " + s, window);
        }

        return result;
    }
}

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juceInit;

    // Exactly one mode and one path are required; misuse exits with 2.
    if (argc != 3)
    {
        std::cerr << "usage: DaxoImagegen --write DIR | --check DIR | --contact-sheet FILE\n";
        return 2;
    }

    const juce::String mode (argv[1]);
    // A relative path is resolved against the current directory.
    const juce::File target (juce::File::getCurrentWorkingDirectory().getChildFile (argv[2]));
    int differences = 0;
    std::vector<std::pair<juce::String, juce::Image>> decoded;

    if (mode == "--write")
        target.createDirectory();

    for (auto& picture : PictureCatalogue::all())
    {
        auto bytes = PictureCatalogue::encode (picture);
        auto file = target.getChildFile (picture.fileName);

        if (mode == "--write")
        {
            juce::MemoryBlock existing;

            // A file is rewritten only when its contents differ, so unchanged pictures are left
            // untouched.
            if (! (file.loadFileAsData (existing) && existing == bytes))
                file.replaceWithData (bytes.getData(), bytes.getSize());

            std::cout << picture.fileName << " " << bytes.getSize() << " bytes\n";
        }
        else if (mode == "--check")
        {
            juce::MemoryBlock existing;

            // A missing file counts as a difference too, since loading it fails.
            if (! (file.loadFileAsData (existing) && existing == bytes))
            {
                std::cerr << "differs: " << picture.fileName << "\n";
                ++differences;
            }
        }
        else if (mode == "--contact-sheet" || mode == "--previews")
        {
            // The encoded bytes are decoded, so the sheet and previews show the pictures as they
            // are written to disk.
            decoded.emplace_back (picture.fileName, juce::ImageFileFormat::loadFrom (bytes.getData(), bytes.getSize()));
        }
        else
        {
            std::cerr << "unknown mode " << mode << "\n";
            return 2;
        }
    }

    if (mode == "--previews")
    {
        target.createDirectory();

        for (auto& [name, image] : previews (decoded))
        {
            // Spaces become hyphens, e.g. "preview meter skin 0 row 1" becomes
            // preview-meter-skin-0-row-1.png.
            auto file = target.getChildFile (name.replaceCharacter (' ', '-') + ".png");
            // The file is deleted first because a JUCE FileOutputStream appends to an existing
            // file.
            file.deleteFile();
            juce::FileOutputStream out (file);
            juce::PNGImageFormat().writeImageToStream (image, out);
        }
    }

    if (mode == "--contact-sheet")
    {
        target.getParentDirectory().createDirectory();
        target.deleteFile();
        juce::FileOutputStream out (target);
        juce::PNGImageFormat png;

        // The previews are added after the catalogue pictures, so the sheet shows both.
        for (auto& p : previews (decoded))
            decoded.push_back (p);

        if (! (out.openedOk() && png.writeImageToStream (PictureCatalogue::contactSheet (decoded), out)))
            return 1;

        std::cout << "wrote " << target.getFullPathName() << "\n";
    }

    // Only --check can count differences; the other modes exit 0 once they get this far.
    return differences == 0 ? 0 : 1;
}
