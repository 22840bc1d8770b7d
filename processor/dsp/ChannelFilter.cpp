/*
 * Builds the slopes of the high- and low-pass channel filters from one first-order and two biquad
 * stages, once per block. process dips the block when the slope differs from lastSlope. For slopes
 * 1 to 4 it then designs the stages with design, filters the buffer with run and restarts any
 * stage whose history has become non-finite. design and run switch on the same slope values, so
 * the stages a slope designs are the ones it runs. Stages a slope does not use keep their
 * coefficients and histories.
 */
#include "processor/dsp/ChannelFilter.h"
#include "processor/dsp/TypeChangeDip.h"

#include <algorithm>

namespace
{
    // ln 2 / 2 * 1.84 octaves: Q of about 0.733 near DC
    constexpr double highPassBandwidthK = 0.6376954061151497;
}

void ChannelFilter::design (int slope, float frequency, double hostRate, double singleRate) noexcept
{
    // The frequency is widened once here; the derived corners below are computed in float first
    // and then widened.
    const double f = frequency;

    if (kind == highPass)
    {
        switch (slope)
        {
            case slope6dB:
                // The first-order stage takes singleRate, the rate rounded to float; the biquads
                // take hostRate.
                onePole.design (OnePoleStage::highPass, f, singleRate);
                break;
            case slope12dB:
                biquad1.designHighPass (f, hostRate, highPassBandwidthK);
                break;
            case slope18dB:
                biquad1.designHighPass (f, hostRate, highPassBandwidthK);
                // The third pole sits at 0.33 f, so a 100 Hz corner puts it at 33 Hz.
                onePole.design (OnePoleStage::highPass, static_cast<double> (0.33f * frequency), singleRate);
                break;
            case slope24dB:
                biquad1.designHighPass (f, hostRate, highPassBandwidthK);
                // The second biquad sits an octave lower; 100 Hz gives 50 Hz.
                biquad2.designHighPass (static_cast<double> (0.5f * frequency), hostRate, highPassBandwidthK);
                break;
            // Off and any unknown index design nothing.
            default:
                break;
        }
    }
    else
    {
        switch (slope)
        {
            case slope6dB:
                onePole.design (OnePoleStage::lowPass, f, singleRate);
                break;
            case slope12dB:
                designMatchedLowPass (biquad1, f, hostRate);
                break;
            case slope18dB:
                designMatchedLowPass (biquad1, f, hostRate);
                // The first-order corner is 1.667 f, capped at 26 kHz. Example: 12 kHz gives 20004
                // Hz, while 20 kHz would give 33340 Hz and is capped.
                onePole.design (OnePoleStage::lowPass, static_cast<double> (std::min (1.667f * frequency, 26000.0f)), singleRate);
                break;
            case slope24dB:
                designMatchedLowPass (biquad1, f, hostRate);
                // 1.5 f can pass Nyquist. The matched design still follows its prototype there and
                // limits the angle only at the sample rate.
                designMatchedLowPass (biquad2, static_cast<double> (1.5f * frequency), hostRate);
                break;
            default:
                break;
        }
    }
}

template <typename SampleType>
void ChannelFilter::run (int slope, SampleType* const* channels, int numChannels, int numSamples) noexcept
{
    // The stages run in series in place, the first biquad first, so each stage filters the
    // previous stage's output.
    switch (slope)
    {
        case slope6dB:
            onePole.process (channels, numChannels, numSamples);
            break;
        case slope12dB:
            biquad1.process (channels, numChannels, numSamples);
            break;
        case slope18dB:
            biquad1.process (channels, numChannels, numSamples);
            onePole.process (channels, numChannels, numSamples);
            break;
        case slope24dB:
            biquad1.process (channels, numChannels, numSamples);
            biquad2.process (channels, numChannels, numSamples);
            break;
        default:
            break;
    }
}

template <typename SampleType>
void ChannelFilter::process (juce::AudioBuffer<SampleType>& buffer, int numChannels, int slope, float frequency,
                             double hostRate, double singleRate, int& lastSlope) noexcept
{
    const int numSamples = buffer.getNumSamples();
    const bool typeChanged = slope != lastSlope;

    // The dip brackets only the block in which the slope changes: fadeOut before filtering and
    // fadeIn after it.
    if (typeChanged)
        TypeChangeDip::fadeOut (buffer, numSamples);

    // Off, or an index outside 1..4, leaves the buffer unfiltered; it only takes the dip when the
    // slope changes.
    if (slope >= slope6dB && slope <= slope24dB)
    {
        design (slope, frequency, hostRate, singleRate);
        run (slope, buffer.getArrayOfWritePointers(), numChannels, numSamples);

        // one bad input sample must not leave the filter's output non-finite for good
        onePole.restartIfNotFinite();
        biquad1.restartIfNotFinite();
        biquad2.restartIfNotFinite();
    }

    if (typeChanged)
    {
        TypeChangeDip::fadeIn (buffer, numSamples);
        // Taking the new slope after the fade-in means the next block sees no change and is not
        // dipped again.
        lastSlope = slope;
    }
}

// Explicit instantiations for float and double buffers.
template void ChannelFilter::run<float> (int, float* const*, int, int) noexcept;
template void ChannelFilter::run<double> (int, double* const*, int, int) noexcept;
template void ChannelFilter::process<float> (juce::AudioBuffer<float>&, int, int, float, double, double, int&) noexcept;
template void ChannelFilter::process<double> (juce::AudioBuffer<double>&, int, int, float, double, double, int&) noexcept;
