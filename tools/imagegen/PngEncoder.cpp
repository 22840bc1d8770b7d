/*
 * Writes PNG files by hand: the signature and IHDR, then PLTE and an optional tRNS for palette
 * images, one compressed IDAT and an empty IEND, each chunk framed by writeChunk with its length
 * and CRC. encodePalette takes its palette and per-pixel indices from ColourQuantiser and stores
 * rows unfiltered. encodeRgba converts pixels to RGBA bytes, tries all five PNG row filters on
 * each row and keeps the one with the smallest residual sum. The whole file is built in memory and
 * returned as one block.
 */
#include "tools/imagegen/PngEncoder.h"
#include "tools/imagegen/ColourQuantiser.h"

#include <array>

namespace
{
    // CRC-32 as PNG chunks use it; the table is built once on first use, and the caller applies
    // the final inversion.
    uint32_t crc32 (const uint8_t* data, size_t size, uint32_t crc = 0xffffffffu)
    {
        static const auto table = []
        {
            std::array<uint32_t, 256> t {};

            for (uint32_t n = 0; n < 256; ++n)
            {
                auto c = n;

                for (int k = 0; k < 8; ++k)
                    c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;

                t[n] = c;
            }

            return t;
        }();

        for (size_t i = 0; i < size; ++i)
            crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);

        return crc;
    }

    // PNG stores multi-byte integers most significant byte first; for example, a length of 13 is
    // written as 00 00 00 0d.
    void writeBigEndian (juce::MemoryOutputStream& out, uint32_t v)
    {
        out.writeByte ((char) (v >> 24));
        out.writeByte ((char) (v >> 16));
        out.writeByte ((char) (v >> 8));
        out.writeByte ((char) v);
    }

    // The length field counts only the data, while the CRC covers the four type letters plus the
    // data, so both are joined in one block before hashing; IEND has length 0 and a CRC over its
    // type alone.
    void writeChunk (juce::MemoryOutputStream& out, const char* type, const void* data, size_t size)
    {
        juce::MemoryBlock chunk;
        chunk.append (type, 4);

        if (size > 0)
            chunk.append (data, size);

        writeBigEndian (out, (uint32_t) size);
        out.write (chunk.getData(), chunk.getSize());
        writeBigEndian (out, crc32 ((const uint8_t*) chunk.getData(), chunk.getSize()) ^ 0xffffffffu);
    }

    juce::MemoryBlock deflate (const std::vector<uint8_t>& raw)
    {
        juce::MemoryOutputStream compressed;

        {
            // Level 9 is the strongest setting; the inner scope destroys the compressor so that it
            // flushes all output into compressed before the block is read.
            juce::GZIPCompressorOutputStream zip (compressed, 9);
            zip.write (raw.data(), raw.size());
        }

        return compressed.getMemoryBlock();
    }

    void writeHeader (juce::MemoryOutputStream& out, int width, int height, uint8_t colourType)
    {
        static const uint8_t signature[] = { 0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a };
        out.write (signature, sizeof (signature));

        // Width and height fill bytes 0–7 big-endian; bytes 10–12 (compression, filter, interlace)
        // stay zero, meaning deflate, adaptive filtering and no interlacing.
        uint8_t ihdr[13] = {};
        for (int i = 0; i < 4; ++i)
        {
            ihdr[i]     = (uint8_t) ((uint32_t) width >> (24 - 8 * i));
            ihdr[4 + i] = (uint8_t) ((uint32_t) height >> (24 - 8 * i));
        }
        ihdr[8] = 8;            // bit depth
        ihdr[9] = colourType;   // 3 palette, 6 RGBA
        writeChunk (out, "IHDR", ihdr, sizeof (ihdr));
    }

    // Paeth predictor: returns whichever of left (a), above (b) or upper-left (c) is closest to a
    // + b - c, preferring a and then b on ties. For example, a 10, b 20 and c 15 give p 15 with
    // distances 5, 5 and 0, so the result is c.
    uint8_t paeth (int a, int b, int c) noexcept
    {
        auto p = a + b - c;
        auto pa = std::abs (p - a), pb = std::abs (p - b), pc = std::abs (p - c);
        return (uint8_t) (pa <= pb && pa <= pc ? a : (pb <= pc ? b : c));
    }
}

juce::MemoryBlock PngEncoder::encodePalette (const juce::Image& image)
{
    // The quantiser provides ARGB palette values and one palette index per pixel in row-major
    // order.
    const ColourQuantiser q (image);
    const int w = image.getWidth(), h = image.getHeight();

    juce::MemoryOutputStream out;
    writeHeader (out, w, h, 3);

    std::vector<uint8_t> plte, trns;

    for (auto c : q.palette)
    {
        plte.push_back ((uint8_t) (c >> 16));
        plte.push_back ((uint8_t) (c >> 8));
        plte.push_back ((uint8_t) c);

        if ((c >> 24) != 0xff)
            trns.push_back ((uint8_t) (c >> 24));
    }

    writeChunk (out, "PLTE", plte.data(), plte.size());

    // tRNS is left out entirely when no palette colour adds an alpha byte.
    if (! trns.empty())
        writeChunk (out, "tRNS", trns.data(), trns.size());

    // Palette rows compress best unfiltered.
    std::vector<uint8_t> raw;
    // Each scanline is one filter byte followed by w index bytes, hence (w + 1) * h bytes in
    // total.
    raw.reserve ((size_t) ((w + 1) * h));

    for (int y = 0; y < h; ++y)
    {
        raw.push_back (0);
        raw.insert (raw.end(), q.indices.begin() + (long) (y * w), q.indices.begin() + (long) ((y + 1) * w));
    }

    auto idat = deflate (raw);
    writeChunk (out, "IDAT", idat.getData(), idat.getSize());
    writeChunk (out, "IEND", nullptr, 0);
    return out.getMemoryBlock();
}

juce::MemoryBlock PngEncoder::encodeRgba (const juce::Image& image)
{
    const int w = image.getWidth(), h = image.getHeight();
    const int stride = w * 4;

    // Pixels are first copied out as RGBA bytes, four per pixel, so the filter pass can read
    // neighbouring bytes directly.
    std::vector<uint8_t> pixels ((size_t) (stride * h));

    {
        const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);

        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                auto c = data.getPixelColour (x, y);
                auto* p = &pixels[(size_t) (y * stride + x * 4)];
                // Fully transparent pixels get zero RGB, so invisible leftover colour cannot
                // change the bytes or cost compression.
                auto clear = c.getAlpha() == 0;
                p[0] = clear ? 0 : c.getRed();
                p[1] = clear ? 0 : c.getGreen();
                p[2] = clear ? 0 : c.getBlue();
                p[3] = c.getAlpha();
            }
    }

    juce::MemoryOutputStream out;
    writeHeader (out, w, h, 6);

    // Each row takes the filter with the smallest sum of absolute residuals.
    std::vector<uint8_t> raw;
    raw.reserve ((size_t) ((stride + 1) * h));
    std::vector<uint8_t> candidate ((size_t) stride), best ((size_t) stride);

    for (int y = 0; y < h; ++y)
    {
        const uint8_t* row = &pixels[(size_t) (y * stride)];
        // The first row has no row above, so b and c read as 0 there; filter 2 then equals filter
        // 0 and, losing the tie, is never chosen.
        const uint8_t* up = y > 0 ? row - stride : nullptr;
        long bestScore = -1;
        uint8_t bestFilter = 0;

        for (uint8_t filter = 0; filter < 5; ++filter)
        {
            long score = 0;

            for (int i = 0; i < stride; ++i)
            {
                // With four bytes per pixel, a is the same channel of the pixel to the left and c
                // the same channel of the pixel above-left; both are 0 for the first pixel of a
                // row.
                int a = i >= 4 ? row[i - 4] : 0;
                int b = up != nullptr ? up[i] : 0;
                int c = (i >= 4 && up != nullptr) ? up[i - 4] : 0;
                int predictor = 0;

                switch (filter)
                {
                    case 1: predictor = a; break;
                    case 2: predictor = b; break;
                    // The average is rounded down, as the Average filter defines.
                    case 3: predictor = (a + b) / 2; break;
                    case 4: predictor = paeth (a, b, c); break;
                    default: break;
                }

                auto v = (uint8_t) (row[i] - predictor);
                candidate[(size_t) i] = v;
                // Residual bytes are scored as signed values, so a byte of 250 (that is, -6) adds
                // 6; small rises and falls count alike.
                score += v < 128 ? v : 256 - v;
            }

            // The strict comparison keeps the lowest-numbered filter on a tie; best copies the
            // winning residuals before the next filter overwrites candidate.
            if (bestScore < 0 || score < bestScore)
            {
                bestScore = score;
                bestFilter = filter;
                best = candidate;
            }
        }

        raw.push_back (bestFilter);
        raw.insert (raw.end(), best.begin(), best.end());
    }

    auto idat = deflate (raw);
    writeChunk (out, "IDAT", idat.getData(), idat.getSize());
    writeChunk (out, "IEND", nullptr, 0);
    return out.getMemoryBlock();
}
