/*
 * Builds the fixed list of generated pictures and turns each one into file bytes or a review
 * sheet. Each entry pairs a resource file name and a storage format with a painter call that runs
 * later. The static in all() builds the list once. encode runs a picture's painter only when
 * asked, then passes the image to the palette or RGBA PNG encoder, or to JUCE's JPEG writer,
 * according to its format. contactSheet is separate from encoding: it takes already decoded images
 * with their names, lays them out in wrapping rows over a checkerboard and labels each one.
 */
#include "tools/imagegen/PictureCatalogue.h"
#include "tools/imagegen/DetailPainter.h"
#include "tools/imagegen/GlassPainter.h"
#include "tools/imagegen/KnobPainter.h"
#include "tools/imagegen/MeterFacePainter.h"
#include "tools/imagegen/PngEncoder.h"
#include "tools/imagegen/WindowPainter.h"

namespace
{
    using Format = PictureCatalogue::Format;
    using Shape = GlassPainter::Shape;

    // Entries are appended in a fixed order, which is the order all() returns; painters are stored
    // as closures, so building the list paints nothing.
    std::vector<PictureCatalogue::Picture> buildCatalogue()
    {
        std::vector<PictureCatalogue::Picture> list;
        // Callers capture loop variables by value because each closure outlives its loop and runs
        // only later, from encode.
        auto add = [&list] (juce::String name, Format format, std::function<juce::Image()> paint)
        {
            list.push_back ({ std::move (name), format, std::move (paint) });
        };

        for (int skin = 0; skin < 4; ++skin)
        {
            auto s = juce::String (skin);
            // Every skin gets two meter faces: painter mode 0 for the Normal file and mode 1 for
            // the Contrast file.
            add ("meterFaceSkin" + s + "Normal.png", Format::palettePng, [skin] { return MeterFacePainter::paint (skin, 0); });
            add ("meterFaceSkin" + s + "Contrast.png", Format::palettePng, [skin] { return MeterFacePainter::paint (skin, 1); });
        }

        add ("comboSkin0.png", Format::palettePng, [] { return GlassPainter::paint (0, Shape::pill, false); });
        add ("comboSkin1.png", Format::palettePng, [] { return GlassPainter::paint (1, Shape::pill, false); });
        add ("wideComboSkin0.png", Format::palettePng, [] { return GlassPainter::paintCombo (0, 300, 56); });
        add ("wideComboSkin1.png", Format::palettePng, [] { return GlassPainter::paintCombo (1, 300, 56); });

        // Skins 0 and 1 each get a complete knob filmstrip; skins 1 to 3 also get a separate cap
        // and pointer layer below, so skin 1 appears in both groups.
        add ("knobStripSkin0.png", Format::palettePng, [] { return KnobPainter::paintAluminiumStrip(); });
        add ("knobStripSkin1.png", Format::palettePng, [] { return KnobPainter::paintSkirtStrip(); });

        for (int skin = 1; skin < 4; ++skin)
        {
            auto s = juce::String (skin);
            add ("knobCapSkin" + s + ".png", Format::palettePng, [skin] { return KnobPainter::paintCap (skin); });
            add ("knobLayerSkin" + s + ".png", Format::palettePng, [skin] { return KnobPainter::paintPointerLayer (skin); });
        }

        const std::pair<Shape, const char*> shapes[] = { { Shape::square, "Square" }, { Shape::round, "Round" }, { Shape::pill, "Pill" } };

        // Twelve lit glass pictures, one per skin and shape; the init-capture copies the
        // structured binding, which a C++17 lambda cannot capture directly.
        for (int skin = 0; skin < 4; ++skin)
            for (auto [shape, name] : shapes)
                add ("glassOnSkin" + juce::String (skin) + name + ".png", Format::palettePng,
                     [skin, shape = shape] { return GlassPainter::paint (skin, shape, true); });

        add ("glassOffSkin0Square.png", Format::palettePng, [] { return GlassPainter::paint (0, Shape::square, false); });
        add ("glassOffSkin1Square.png", Format::palettePng, [] { return GlassPainter::paint (1, Shape::square, false); });
        add ("glassOffRound.png", Format::palettePng, [] { return GlassPainter::paint (0, Shape::round, false); });

        // The noise tile, needles and LEDs are stored as full RGBA rather than through the palette
        // encoder.
        add ("noiseTile.png", Format::rgbaPng, [] { return DetailPainter::paintNoiseTile(); });
        add ("knobShadow.png", Format::palettePng, [] { return DetailPainter::paintKnobShadow(); });

        for (int i = 1; i <= 3; ++i)
            add ("needle" + juce::String (i) + ".png", Format::rgbaPng, [i] { return DetailPainter::paintNeedle (i); });

        const char* ledNames[] = { "Base", "Peak", "Clip", "Latch" };

        // Row 0 makes the glass LED set and row 1 the flat set, each in ledNames order; for
        // example, row 1 and i 2 give ledFlatClip.png from paintLed (1, 2).
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < 4; ++i)
                add (juce::String (row == 0 ? "ledGlass" : "ledFlat") + ledNames[i] + ".png", Format::rgbaPng,
                     [row, i] { return DetailPainter::paintLed (row, i); });

        for (int skin = 0; skin < 4; ++skin)
        {
            auto s = juce::String (skin);
            add ("windowDualSkin" + s + ".png", Format::palettePng, [skin] { return WindowPainter::paintFace (skin, true); });
            add ("windowSingleSkin" + s + ".png", Format::palettePng, [skin] { return WindowPainter::paintFace (skin, false); });
            add ("stripSkin" + s + ".png", Format::palettePng, [skin] { return WindowPainter::paintStrip (skin); });
        }

        add ("separator.png", Format::palettePng, [] { return DetailPainter::paintSeparator(); });
        // The panel texture is the only JPEG in the list.
        add ("panelTexture.jpg", Format::jpeg, [] { return DetailPainter::paintPanelTexture(); });

        return list;
    }
}

const std::vector<PictureCatalogue::Picture>& PictureCatalogue::all()
{
    // The function-local static is built on the first call, once even with concurrent callers, and
    // the same vector is returned afterwards, so references to it stay valid.
    static const auto catalogue = buildCatalogue();
    return catalogue;
}

juce::MemoryBlock PictureCatalogue::encode (const Picture& picture)
{
    // The picture is painted anew on every call; neither the image nor the bytes are cached.
    auto image = picture.paint();

    switch (picture.format)
    {
        case Format::palettePng: return PngEncoder::encodePalette (image);
        case Format::rgbaPng:    return PngEncoder::encodeRgba (image);
        case Format::jpeg:
        {
            juce::MemoryOutputStream out;
            juce::JPEGImageFormat jpeg;
            jpeg.setQuality (0.82f);
            jpeg.writeImageToStream (image, out);
            return out.getMemoryBlock();
        }
    }

    // Reached only when format holds a value outside the three enumerators; the caller then gets
    // an empty block.
    return {};
}

juce::Image PictureCatalogue::contactSheet (const std::vector<std::pair<juce::String, juce::Image>>& pictures)
{
    // The sheet is always 2000 pixels wide; labelHeight is the band kept under each row for the
    // name text.
    constexpr int sheetWidth = 2000, gap = 16, labelHeight = 18;

    // Filmstrips are shown as a grid of every eighth frame plus the last one.
    auto tile = [] (const juce::Image& image) -> juce::Image
    {
        // An image counts as a filmstrip only when it is at least twenty times as tall as it is
        // wide; anything else is shown unchanged.
        if (image.getHeight() < image.getWidth() * 20)
            return image;

        // Frames are taken as width-by-width squares stacked vertically. For example, a 64x6400
        // strip has 100 frames; it shows frames 0, 8, …, 96 plus 99, which is 14 tiles in 10
        // columns and 2 rows, a 640x128 grid.
        const int frame = image.getWidth(), frames = image.getHeight() / frame;
        std::vector<int> shown;
        for (int i = 0; i < frames; i += 8) shown.push_back (i);
        shown.push_back (frames - 1);

        const int columns = 10, rows = ((int) shown.size() + columns - 1) / columns;
        juce::Image grid (juce::Image::ARGB, columns * frame, rows * frame, true);
        juce::Graphics g (grid);

        // Tile k goes to column k % 10 and row k / 10, copied from the strip at y = shown[k] *
        // frame.
        for (size_t k = 0; k < shown.size(); ++k)
            g.drawImage (image, (int) (k % columns) * frame, (int) (k / columns) * frame, frame, frame,
                         0, shown[k] * frame, frame, frame);

        return grid;
    };

    struct Placed { juce::String name; juce::Image image; int x, y; };
    std::vector<Placed> placed;
    int x = gap, y = gap, rowHeight = 0;

    for (auto& [name, image] : pictures)
    {
        auto shown = tile (image);

        // Wrap to a new row when the tile would pass the right margin, but not while the row is
        // still empty, so a tile wider than the sheet takes a row of its own instead of leaving an
        // empty row above it.
        if (x + shown.getWidth() + gap > sheetWidth && x > gap)
        {
            x = gap;
            // The next row starts below the tallest tile of this row plus its label band.
            y += rowHeight + labelHeight + gap;
            rowHeight = 0;
        }

        placed.push_back ({ name, shown, x, y });
        // At least 120 pixels are reserved per tile so that narrow pictures still leave room for
        // their label.
        x += juce::jmax (shown.getWidth(), 120) + gap;
        rowHeight = juce::jmax (rowHeight, shown.getHeight());
    }

    // The height covers the last row, its label band and the bottom gap; the sheet has no alpha
    // because everything is drawn over the opaque checkerboard.
    juce::Image sheet (juce::Image::RGB, sheetWidth, y + rowHeight + labelHeight + gap, true);
    juce::Graphics g (sheet);
    g.fillAll (juce::Colour (0xff606468));

    // Draws a checkerboard of 8-pixel squares. Each 8-pixel band starts its lighter squares at x 0
    // or 8 in turn; for example, band cy 8 starts at cx 8.
    for (int cy = 0; cy < sheet.getHeight(); cy += 8)
        for (int cx = (cy / 8) % 2 * 8; cx < sheetWidth; cx += 16)
        {
            g.setColour (juce::Colour (0xff75797d));
            g.fillRect (cx, cy, 8, 8);
        }

    g.setFont (13.0f);

    for (auto& p : placed)
    {
        g.drawImageAt (p.image, p.x, p.y);
        g.setColour (juce::Colours::white);
        // The label shows the name and the size of the shown tile, so a filmstrip reports its grid
        // size rather than the strip's; the text is clipped to a 400-pixel-wide box 2 pixels below
        // the tile.
        g.drawText (p.name + "  " + juce::String (p.image.getWidth()) + "x" + juce::String (p.image.getHeight()),
                    p.x, p.y + p.image.getHeight() + 2, 400, labelHeight - 2, juce::Justification::centredLeft, true);
    }

    return sheet;
}
