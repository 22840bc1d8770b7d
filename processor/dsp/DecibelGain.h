#pragma once

/** ln 10 / 20 in single precision: std::exp (dB * dbToGainFactor) is the linear gain of a level in dB. */
inline constexpr float dbToGainFactor = 0.115129255f;
