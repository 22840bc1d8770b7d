/*
 * Turns an image into at most 256 palette colours plus one palette index per pixel. The
 * constructor first reads every pixel, folding every fully transparent pixel to 0, and counts the
 * distinct values in a histogram. If there are at most 256, it keeps them all; otherwise it runs a
 * weighted median cut over the histogram entries. The palette is then sorted and deduplicated.
 * Each distinct colour is matched once to its nearest entry, and that lookup fills the index
 * array.
 */
#include "tools/imagegen/ColourQuantiser.h"

#include <algorithm>
#include <unordered_map>

namespace
{
    struct Entry
    {
        uint32_t argb;
        uint32_t count;
    };

    // Channel c sits at bit 8 × (3 − c): alpha at 24, red at 16, green at 8, blue at 0.
    int channel (uint32_t argb, int c) noexcept   { return (int) ((argb >> (8 * (3 - c))) & 0xff); }   // 0 = alpha, 1 = red ...

    // Alpha edges matter more to the eye than a shade of colour, so alpha counts double.
    constexpr int channelWeight[4] = { 2, 1, 1, 1 };

    // Squared weighted distance, so the doubled alpha counts four times: an alpha gap of 10 adds
    // 400, a red gap of 10 adds 100.
    int distance (uint32_t a, uint32_t b) noexcept
    {
        int d = 0;

        for (int c = 0; c < 4; ++c)
        {
            auto diff = (channel (a, c) - channel (b, c)) * channelWeight[c];
            d += diff * diff;
        }

        return d;
    }

    struct Box
    {
        std::vector<Entry> entries;
        int longestChannel = 0;
        int longestRange = 0;
        uint64_t total = 0;

        void measure()
        {
            total = 0;
            // Starting below zero lets the first channel win even when every range is 0; on equal
            // ranges the lower index wins, so alpha comes first.
            longestRange = -1;

            int lo[4] = { 255, 255, 255, 255 }, hi[4] = { 0, 0, 0, 0 };

            for (auto& e : entries)
            {
                total += e.count;

                for (int c = 0; c < 4; ++c)
                {
                    lo[c] = std::min (lo[c], channel (e.argb, c));
                    hi[c] = std::max (hi[c], channel (e.argb, c));
                }
            }

            for (int c = 0; c < 4; ++c)
            {
                auto range = (hi[c] - lo[c]) * channelWeight[c];

                if (range > longestRange)
                {
                    longestRange = range;
                    longestChannel = c;
                }
            }
        }

        // Boxes with fewer than two entries score −1 and are never split. Otherwise wide, heavily
        // used boxes win: range 100 over 400 pixels scores 2000.
        double priority() const { return entries.size() < 2 ? -1.0 : (double) longestRange * std::sqrt ((double) total); }

        uint32_t mean() const
        {
            double sum[4] = {};

            for (auto& e : entries)
                for (int c = 0; c < 4; ++c)
                    sum[c] += (double) channel (e.argb, c) * e.count;

            uint32_t result = 0;

            for (int c = 0; c < 4; ++c)
                result = (result << 8) | (uint32_t) juce::jlimit (0, 255, (int) std::lround (sum[c] / (double) total));

            return result;
        }
    };

    // Repeatedly splits the highest-scoring box until maxColours boxes exist or none scores above
    // 0, then returns each box's count-weighted mean.
    std::vector<uint32_t> medianCut (std::vector<Entry> entries, size_t maxColours)
    {
        std::vector<Box> boxes (1);
        boxes[0].entries = std::move (entries);
        boxes[0].measure();

        while (boxes.size() < maxColours)
        {
            auto best = std::max_element (boxes.begin(), boxes.end(),
                                          [] (const Box& a, const Box& b) { return a.priority() < b.priority(); });

            if (best->priority() <= 0.0)
                break;

            auto c = best->longestChannel;
            auto& es = best->entries;
            std::sort (es.begin(), es.end(), [c] (const Entry& a, const Entry& b)
            {
                auto ca = channel (a.argb, c), cb = channel (b.argb, c);
                // Ties on the split channel fall back to the full colour value, so the order never
                // depends on histogram iteration order.
                return ca != cb ? ca < cb : a.argb < b.argb;
            });

            uint64_t half = best->total / 2, run = 0;
            size_t split = 1;

            // The box has at least two entries here, and the loop stops before the last one, so
            // split lies between 1 and size − 1 and both halves are non-empty. With counts 5, 1,
            // 1, 1, half is 4 and the first entry alone reaches it: split is 1.
            for (size_t i = 0; i < es.size() - 1; ++i)
            {
                run += es[i].count;
                split = i + 1;

                if (run >= half)
                    break;
            }

            Box upper;
            upper.entries.assign (es.begin() + (long) split, es.end());
            es.resize (split);
            best->measure();
            upper.measure();
            boxes.push_back (std::move (upper));
        }

        std::vector<uint32_t> result;

        for (auto& b : boxes)
            result.push_back (b.mean());

        return result;
    }

    uint32_t straightArgb (const juce::Image::BitmapData& data, int x, int y)
    {
        auto colour = data.getPixelColour (x, y);
        auto a = colour.getAlpha();
        // Every alpha-0 pixel becomes 0 whatever its colour bits, so all of them share one
        // histogram key.
        return a == 0 ? 0u : colour.getARGB();
    }
}

ColourQuantiser::ColourQuantiser (const juce::Image& image)
{
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
    const int w = image.getWidth(), h = image.getHeight();

    std::vector<uint32_t> pixels ((size_t) (w * h));
    std::unordered_map<uint32_t, uint32_t> histogram;

    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            auto argb = straightArgb (data, x, y);
            pixels[(size_t) (y * w + x)] = argb;
            ++histogram[argb];
        }

    std::vector<Entry> entries;
    entries.reserve (histogram.size());

    for (auto& [argb, count] : histogram)
        entries.push_back ({ argb, count });

    std::sort (entries.begin(), entries.end(), [] (const Entry& a, const Entry& b) { return a.argb < b.argb; });

    // After the ascending sort, key 0 can only be the first entry.
    const bool hasClear = ! entries.empty() && entries.front().argb == 0;

    if (entries.size() <= 256)
    {
        for (auto& e : entries)
            palette.push_back (e.argb);
    }
    else
    {
        // Fully transparent pixels keep their own exact entry.
        if (hasClear)
            entries.erase (entries.begin());

        // Cutting to 255 leaves room for the appended clear entry, so indices still fit in
        // uint8_t.
        palette = medianCut (std::move (entries), hasClear ? 255 : 256);

        if (hasClear)
            palette.push_back (0);
    }

    // Transparent entries first, so the transparency table stays short.
    std::sort (palette.begin(), palette.end(), [] (uint32_t a, uint32_t b)
    {
        auto aa = a >> 24, ab = b >> 24;
        return aa != ab ? aa < ab : (a & 0xffffff) < (b & 0xffffff);
    });
    // Two boxes can round to the same mean, so adjacent duplicates are dropped and the palette may
    // end up shorter than the number of boxes.
    palette.erase (std::unique (palette.begin(), palette.end()), palette.end());

    std::unordered_map<uint32_t, uint8_t> nearest;
    nearest.reserve (histogram.size());

    for (auto& [argb, count] : histogram)
    {
        juce::ignoreUnused (count);
        int bestIndex = 0, bestDistance = std::numeric_limits<int>::max();

        for (size_t i = 0; i < palette.size(); ++i)
        {
            auto d = distance (argb, palette[i]);

            if (d < bestDistance)
            {
                bestDistance = d;
                bestIndex = (int) i;
            }
        }

        nearest[argb] = (uint8_t) bestIndex;
    }

    indices.resize (pixels.size());

    for (size_t i = 0; i < pixels.size(); ++i)
        indices[i] = nearest[pixels[i]];
}

bool ColourQuantiser::hasTransparency() const noexcept
{
    return std::any_of (palette.begin(), palette.end(), [] (uint32_t c) { return (c >> 24) != 0xff; });
}
