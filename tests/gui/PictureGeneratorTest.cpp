#include "tools/imagegen/PictureCatalogue.h"

#include "DaxoData.h"

#include <gtest/gtest.h>

namespace
{
    const char* embeddedBytes (const juce::String& fileName, int& size)
    {
        auto resourceName = fileName.replaceCharacter ('.', '_');
        return DaxoData::getNamedResource (resourceName.toRawUTF8(), size);
    }
}

// The committed pictures must be exactly what the generator draws today: a change of a painter
// without regenerating resources/images (ninja regenerate-images), or a hand-edited picture,
// fails here.
TEST (PictureGenerator, EmbeddedPicturesAreWhatTheGeneratorDraws)
{
    const auto& pictures = PictureCatalogue::all();
    ASSERT_EQ (pictures.size(), 62u);

    for (auto& picture : pictures)
    {
        SCOPED_TRACE (picture.fileName.toStdString());
        int size = 0;
        auto* embedded = embeddedBytes (picture.fileName, size);
        ASSERT_NE (embedded, nullptr) << "picture not embedded";

        auto drawn = PictureCatalogue::encode (picture);
        EXPECT_TRUE (drawn == juce::MemoryBlock (embedded, (size_t) size))
            << "resources/images differs from the generator; run the regenerate-images target";
    }
}

TEST (PictureGenerator, DrawingTwiceGivesIdenticalFiles)
{
    for (auto& picture : PictureCatalogue::all())
    {
        if (picture.fileName.startsWith ("window"))   // the large faces are covered by the test above
            continue;

        EXPECT_TRUE (PictureCatalogue::encode (picture) == PictureCatalogue::encode (picture)) << picture.fileName;
    }
}

TEST (PictureGenerator, EveryEmbeddedPictureDecodesAtItsDrawnSize)
{
    for (auto& picture : PictureCatalogue::all())
    {
        SCOPED_TRACE (picture.fileName.toStdString());
        int size = 0;
        auto* embedded = embeddedBytes (picture.fileName, size);
        ASSERT_NE (embedded, nullptr);

        auto decoded = juce::ImageFileFormat::loadFrom (embedded, (size_t) size);
        auto drawn = picture.paint();
        ASSERT_TRUE (decoded.isValid());
        EXPECT_EQ (decoded.getBounds(), drawn.getBounds());

        // Palette files carry PNG colour type 3, RGBA files colour type 6; the texture is a JPEG.
        const auto* bytes = reinterpret_cast<const unsigned char*> (embedded);

        if (picture.format == PictureCatalogue::Format::jpeg)
        {
            EXPECT_TRUE (bytes[0] == 0xff && bytes[1] == 0xd8);
        }
        else
        {
            EXPECT_EQ (juce::String (embedded + 1, 3), "PNG");
            EXPECT_EQ ((int) bytes[25], picture.format == PictureCatalogue::Format::palettePng ? 3 : 6);
        }
    }
}
