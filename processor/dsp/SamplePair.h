#pragma once

#include <cmath>
#include <limits>

#if defined (__SSE2__)
 #include <emmintrin.h>
#endif

#ifndef DAXO_VECTOR_PAIR
 #if defined (__GNUC__)   // GCC and Clang
  #define DAXO_VECTOR_PAIR 1
 #else
  #define DAXO_VECTOR_PAIR 0
 #endif
#endif

/**
    Two doubles side by side, lane 0 for the first meter and lane 1 for the second, held
    in one vector register where the compiler offers vector types.

    Every operation is the IEEE operation of each lane, without fused multiply-adds, so
    code written for double gives bit for bit the same results on a pair. The free
    functions after the class also take plain doubles, so one template serves both.
*/
class SamplePair
{
public:
    /** Both lanes zero. */
    SamplePair() noexcept : SamplePair (0.0) {}
    /** Both lanes the same value. */
    SamplePair (double both) noexcept : SamplePair (both, both) {}
    /** Each lane its own value. */
    SamplePair (double first, double second) noexcept  : v { first, second } {}

    /** The value of a lane. */
    double operator[] (int lane) const noexcept  { return v[lane]; }

   #if DAXO_VECTOR_PAIR
    friend SamplePair operator+ (SamplePair a, SamplePair b) noexcept  { return SamplePair (a.v + b.v); }
    friend SamplePair operator- (SamplePair a, SamplePair b) noexcept  { return SamplePair (a.v - b.v); }
    friend SamplePair operator* (SamplePair a, SamplePair b) noexcept  { return SamplePair (a.v * b.v); }
    friend SamplePair operator/ (SamplePair a, SamplePair b) noexcept  { return SamplePair (a.v / b.v); }

    /** Per lane: a > b ? ifGreater : otherwise. */
    friend SamplePair whenGreater (SamplePair a, SamplePair b, SamplePair ifGreater, SamplePair otherwise) noexcept
    {
        // with constant choices the difference of their bits is computed once, outside a loop
        const auto mask = (Bits) (a.v > b.v);
        const auto other = (Bits) otherwise.v;
        return SamplePair ((Vector) (other ^ (((Bits) ifGreater.v ^ other) & mask)));
    }

    /** Per lane: the magnitude. */
    friend SamplePair abs (SamplePair a) noexcept
    {
        return SamplePair ((Vector) ((Bits) a.v & Bits { magnitudeBits, magnitudeBits }));
    }

    /** Per lane: the value where it is finite, else 0. */
    friend SamplePair finiteOrZero (SamplePair a) noexcept
    {
        const auto finite = (Bits) (abs (a).v <= Vector { largest, largest });
        return SamplePair ((Vector) ((Bits) a.v & finite));
    }
   #else
    friend SamplePair operator+ (SamplePair a, SamplePair b) noexcept  { return { a.v[0] + b.v[0], a.v[1] + b.v[1] }; }
    friend SamplePair operator- (SamplePair a, SamplePair b) noexcept  { return { a.v[0] - b.v[0], a.v[1] - b.v[1] }; }
    friend SamplePair operator* (SamplePair a, SamplePair b) noexcept  { return { a.v[0] * b.v[0], a.v[1] * b.v[1] }; }
    friend SamplePair operator/ (SamplePair a, SamplePair b) noexcept  { return { a.v[0] / b.v[0], a.v[1] / b.v[1] }; }

    /** Per lane: a > b ? ifGreater : otherwise. */
    friend SamplePair whenGreater (SamplePair a, SamplePair b, SamplePair ifGreater, SamplePair otherwise) noexcept
    {
        return { a.v[0] > b.v[0] ? ifGreater.v[0] : otherwise.v[0], a.v[1] > b.v[1] ? ifGreater.v[1] : otherwise.v[1] };
    }

    /** Per lane: the magnitude. */
    friend SamplePair abs (SamplePair a) noexcept  { return { std::abs (a.v[0]), std::abs (a.v[1]) }; }

    /** Per lane: the value where it is finite, else 0. */
    friend SamplePair finiteOrZero (SamplePair a) noexcept
    {
        return { std::isfinite (a.v[0]) ? a.v[0] : 0.0, std::isfinite (a.v[1]) ? a.v[1] : 0.0 };
    }
   #endif

   #if DAXO_VECTOR_PAIR && defined (__SSE2__)
    // maxpd is exactly a > b ? a : b, including its choice for NaN and for zeros of either sign
    /** Per lane: the larger value, a > b ? a : b. */
    friend SamplePair maxOf (SamplePair a, SamplePair b) noexcept  { return SamplePair ((Vector) _mm_max_pd ((__m128d) a.v, (__m128d) b.v)); }

    /** Per lane: the square root. */
    friend SamplePair sqrt (SamplePair a) noexcept                 { return SamplePair ((Vector) _mm_sqrt_pd ((__m128d) a.v)); }
   #else
    /** Per lane: the larger value, a > b ? a : b. */
    friend SamplePair maxOf (SamplePair a, SamplePair b) noexcept  { return whenGreater (a, b, a, b); }

    /** Per lane: the square root. */
    friend SamplePair sqrt (SamplePair a) noexcept                 { return { std::sqrt (a.v[0]), std::sqrt (a.v[1]) }; }
   #endif

    /** Per lane: the magnitude where it is finite, else 0. */
    friend SamplePair magnitudeOrZero (SamplePair a) noexcept      { return finiteOrZero (abs (a)); }

private:
   #if DAXO_VECTOR_PAIR
    typedef double Vector __attribute__ ((vector_size (16)));
    typedef long long Bits __attribute__ ((vector_size (16)));

    explicit SamplePair (Vector value) noexcept : v (value) {}

    static constexpr long long magnitudeBits = 0x7fffffffffffffffLL;
    static constexpr double largest = std::numeric_limits<double>::max();

    Vector v;
   #else
    double v[2];
   #endif
};

/** a > b ? ifGreater : otherwise: the plain form of the pair's select. */
inline double whenGreater (double a, double b, double ifGreater, double otherwise) noexcept  { return a > b ? ifGreater : otherwise; }

/** a > b ? a : b. */
inline double maxOf (double a, double b) noexcept  { return a > b ? a : b; }

/** The value where it is finite, else 0. */
inline double finiteOrZero (double a) noexcept  { return std::isfinite (a) ? a : 0.0; }
