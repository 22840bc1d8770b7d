#pragma once

/**
    The channel-tool controls of one block, read once at its start so that a control
    moved during the block takes effect at the next one.
*/
struct ChannelToolsSnapshot
{
    bool muteLeft = false;          ///< "MuteL" on
    bool muteRight = false;         ///< "MuteR" on (dual meters) or "MuteL" on (single meter)
    bool polarityLeft = false;      ///< "PolarityL" on
    bool polarityRight = false;     ///< "PolarityR" on, or "PolarityL" for mono input or "ForceMono"
    int monitorMode = 0;            ///< "Monitor" index 0..8

    bool filterOn = false;          ///< "FilterOn"
    int highPassSlope = 0;          ///< "FilterHPFtype" index
    float highPassFrequency = 0.0f; ///< "FilterHPF", Hz
    int lowPassSlope = 0;           ///< "FilterLPFtype" index
    float lowPassFrequency = 0.0f;  ///< "FilterLPF", Hz

    bool dynEqOn = false;           ///< "DynEqOn"
    bool dynEqListen = false;       ///< "DynEqListen"
    int dynEqType = 0;              ///< "DynEqType" index
    float dynEqFrequency = 0.0f;    ///< "DynEqFreq", Hz
    float dynEqDepth = 0.0f;        ///< "DynEqDepth", %

    bool monoMakerOn = false;       ///< "MonoMakerOn"
    float monoMakerFrequency = 0.0f;///< "MonoMakerFreq", Hz
    float monoMakerAmount = 0.0f;   ///< "MonoMakerAmountPct", %

    double hostRate = 0.0;          ///< the host's sample rate
    double singleRate = 0.0;        ///< the sample rate rounded to single precision, widened
};
