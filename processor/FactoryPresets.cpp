#include "processor/FactoryPresets.h"

// Presets tagged "MorvandelDAXO" come from the older edition; their meter types are
// translated on load, and for the values used here the translation is the identity.
const char* const factoryPresetSources[numFactoryPresets] =
{
    // 1: Standard VU
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <MorvandelDAXO"
    " presetname=\"Standard VU\" presetcategory=\"0\" MeterType=\"0\" Weighting=\"0\" DisplayDuo=\"0\""
    " DisplaySolo=\"0\" TrimL=\"0.0\" TrimR=\"0.0\" TrimMid=\"0.0\" TrimSide=\"0.0\" FilterHPF=\"20\""
    " FilterLPF=\"20000\" DynEqFreq=\"2400\" DynEqDepth=\"100\" MonoMakerFreq=\"80\" MonoMakerAmountPct=\"100\""
    " Monitor=\"0\" FilterHPFtype=\"1\" FilterLPFtype=\"1\" DynEqType=\"0\" Link=\"0\" PolarityL=\"0\""
    " PolarityR=\"0\" MuteL=\"0\" MuteR=\"0\" FilterOn=\"0\" DynEqOn=\"0\" DynEqListen=\"0\" MonoMakerOn=\"0\""
    " ForceMono=\"0\" ShowMeterValues=\"0\" ShowHoldNeedle=\"0\" ShowChannelTools=\"1\" ShowPanel=\"0\""
    " HideAll=\"0\" ShowDualMeters=\"1\" ShowMetersOnly=\"0\" RiseVU=\"300\" FallVU=\"300\" RiseDIN=\"5\""
    " FallDIN=\"1800\" RiseBBC=\"10\" FallBBC=\"2800\" RiseEBU=\"10\" FallEBU=\"2800\" RiseNordic=\"5\""
    " FallNordic=\"2400\" RmsWindow=\"600\" VUmode=\"1\" Overshoot=\"1.0\" LEDpeakLevel=\"-6.0\""
    " LEDclipLevel=\"0.00\" LEDclipHoldTime=\"5.0\" LEDclipHoldInf=\"0\" VUholdTime=\"5.0\" VUholdTimeInf=\"0\""
    " ReadoutHoldTime=\"5.0\" ReadoutHoldTimeInf=\"0\" CalVU=\"-18.0\" CalDIN=\"-18.0\" CalBBC=\"-18.0\""
    " CalEBU=\"-18.0\" CalNordic=\"-18.0\" RMSplus3=\"1\"/>",

    // 2: PPM Type I - DIN
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <MorvandelDAXO"
    " presetname=\"PPM Type I - DIN\" presetcategory=\"0\" MeterType=\"1\" Weighting=\"0\" DisplayDuo=\"0\""
    " DisplaySolo=\"0\" TrimL=\"0.0\" TrimR=\"0.0\" TrimMid=\"0.0\" TrimSide=\"0.0\" FilterHPF=\"20\""
    " FilterLPF=\"20000\" DynEqFreq=\"2400\" DynEqDepth=\"100\" MonoMakerFreq=\"80\" MonoMakerAmountPct=\"100\""
    " Monitor=\"0\" FilterHPFtype=\"1\" FilterLPFtype=\"1\" DynEqType=\"0\" Link=\"0\" PolarityL=\"0\""
    " PolarityR=\"0\" MuteL=\"0\" MuteR=\"0\" FilterOn=\"0\" DynEqOn=\"0\" DynEqListen=\"0\" MonoMakerOn=\"0\""
    " ForceMono=\"0\" ShowMeterValues=\"0\" RiseVU=\"300\" FallVU=\"300\" RiseDIN=\"5\" FallDIN=\"1800\""
    " RiseBBC=\"10\" FallBBC=\"2800\" RiseEBU=\"10\" FallEBU=\"2800\" RiseNordic=\"5\" FallNordic=\"2400\""
    " RmsWindow=\"600\" VUmode=\"1\" Overshoot=\"1.0\" LEDpeakLevel=\"-6.0\" LEDclipLevel=\"0.00\""
    " LEDclipHoldTime=\"5.0\" LEDclipHoldInf=\"0\" VUholdTime=\"5.0\" VUholdTimeInf=\"0\" ReadoutHoldTime=\"5.0\""
    " ReadoutHoldTimeInf=\"0\" CalVU=\"-18.0\" CalDIN=\"-18.0\" CalBBC=\"-18.0\" CalEBU=\"-18.0\""
    " CalNordic=\"-18.0\" RMSplus3=\"1\"/>",

    // 3: PPM Type I - Nordic
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <MorvandelDAXOvelmar"
    " presetname=\"PPM Type I - Nordic\" presetcategory=\"0\" MeterType=\"4\" Weighting=\"0\" DisplayDuo=\"0\""
    " DisplaySolo=\"0\" TrimL=\"0.0\" TrimR=\"0.0\" TrimMid=\"0.0\" TrimSide=\"0.0\" FilterHPF=\"20\""
    " FilterLPF=\"20000\" DynEqFreq=\"2400\" DynEqDepth=\"100\" MonoMakerFreq=\"80\" MonoMakerAmountPct=\"100\""
    " Monitor=\"0\" FilterHPFtype=\"1\" FilterLPFtype=\"1\" DynEqType=\"0\" Link=\"0\" PolarityL=\"0\""
    " PolarityR=\"0\" MuteL=\"0\" MuteR=\"0\" FilterOn=\"0\" DynEqOn=\"0\" DynEqListen=\"0\" MonoMakerOn=\"0\""
    " ForceMono=\"0\" ShowMeterValues=\"0\" RiseVU=\"300\" FallVU=\"300\" RiseDIN=\"5\" FallDIN=\"1800\""
    " RiseBBC=\"10\" FallBBC=\"2800\" RiseEBU=\"10\" FallEBU=\"2800\" RiseNordic=\"5\" FallNordic=\"2400\""
    " RmsWindow=\"600\" VUmode=\"1\" Overshoot=\"1.0\" LEDpeakLevel=\"-6.0\" LEDclipLevel=\"0.00\""
    " LEDclipHoldTime=\"5.0\" LEDclipHoldInf=\"0\" VUholdTime=\"5.0\" VUholdTimeInf=\"0\" ReadoutHoldTime=\"5.0\""
    " ReadoutHoldTimeInf=\"0\" CalVU=\"-18.0\" CalDIN=\"-18.0\" CalBBC=\"-18.0\" CalEBU=\"-18.0\""
    " CalNordic=\"-18.0\" RMSplus3=\"1\"/>",

    // 4: PPM Type IIa - BBC
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <MorvandelDAXOvelmar"
    " presetname=\"PPM Type IIa - BBC\" presetcategory=\"0\" MeterType=\"2\" Weighting=\"0\" DisplayDuo=\"0\""
    " DisplaySolo=\"0\" TrimL=\"0.0\" TrimR=\"0.0\" TrimMid=\"0.0\" TrimSide=\"0.0\" FilterHPF=\"20\""
    " FilterLPF=\"20000\" DynEqFreq=\"2400\" DynEqDepth=\"100\" MonoMakerFreq=\"80\" MonoMakerAmountPct=\"100\""
    " Monitor=\"0\" FilterHPFtype=\"1\" FilterLPFtype=\"1\" DynEqType=\"0\" Link=\"0\" PolarityL=\"0\""
    " PolarityR=\"0\" MuteL=\"0\" MuteR=\"0\" FilterOn=\"0\" DynEqOn=\"0\" DynEqListen=\"0\" MonoMakerOn=\"0\""
    " ForceMono=\"0\" ShowMeterValues=\"0\" RiseVU=\"300\" FallVU=\"300\" RiseDIN=\"5\" FallDIN=\"1800\""
    " RiseBBC=\"10\" FallBBC=\"2800\" RiseEBU=\"10\" FallEBU=\"2800\" RiseNordic=\"5\" FallNordic=\"2400\""
    " RmsWindow=\"600\" VUmode=\"1\" Overshoot=\"1.0\" LEDpeakLevel=\"-6.0\" LEDclipLevel=\"0.00\""
    " LEDclipHoldTime=\"5.0\" LEDclipHoldInf=\"0\" VUholdTime=\"5.0\" VUholdTimeInf=\"0\" ReadoutHoldTime=\"5.0\""
    " ReadoutHoldTimeInf=\"0\" CalVU=\"-18.0\" CalDIN=\"-18.0\" CalBBC=\"-18.0\" CalEBU=\"-18.0\""
    " CalNordic=\"-18.0\" RMSplus3=\"1\"/>",

    // 5: PPM Type IIa - EBU
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <MorvandelDAXOvelmar"
    " presetname=\"PPM Type IIa - EBU\" presetcategory=\"0\" MeterType=\"3\" Weighting=\"0\" DisplayDuo=\"0\""
    " DisplaySolo=\"0\" TrimL=\"0.0\" TrimR=\"0.0\" TrimMid=\"0.0\" TrimSide=\"0.0\" FilterHPF=\"20\""
    " FilterLPF=\"20000\" DynEqFreq=\"2400\" DynEqDepth=\"100\" MonoMakerFreq=\"80\" MonoMakerAmountPct=\"100\""
    " Monitor=\"0\" FilterHPFtype=\"1\" FilterLPFtype=\"1\" DynEqType=\"0\" Link=\"0\" PolarityL=\"0\""
    " PolarityR=\"0\" MuteL=\"0\" MuteR=\"0\" FilterOn=\"0\" DynEqOn=\"0\" DynEqListen=\"0\" MonoMakerOn=\"0\""
    " ForceMono=\"0\" ShowMeterValues=\"0\" RiseVU=\"300\" FallVU=\"300\" RiseDIN=\"5\" FallDIN=\"1800\""
    " RiseBBC=\"10\" FallBBC=\"2800\" RiseEBU=\"10\" FallEBU=\"2800\" RiseNordic=\"5\" FallNordic=\"2400\""
    " RmsWindow=\"600\" VUmode=\"1\" Overshoot=\"1.0\" LEDpeakLevel=\"-6.0\" LEDclipLevel=\"0.00\""
    " LEDclipHoldTime=\"5.0\" LEDclipHoldInf=\"0\" VUholdTime=\"5.0\" VUholdTimeInf=\"0\" ReadoutHoldTime=\"5.0\""
    " ReadoutHoldTimeInf=\"0\" CalVU=\"-18.0\" CalDIN=\"-18.0\" CalBBC=\"-18.0\" CalEBU=\"-18.0\""
    " CalNordic=\"-18.0\" RMSplus3=\"1\"/>",

    // 6: Standard RMS-Meter
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <MorvandelDAXO"
    " presetname=\"Standard RMS-Meter\" presetcategory=\"0\" MeterType=\"5\" Weighting=\"0\" DisplayDuo=\"0\""
    " DisplaySolo=\"0\" TrimL=\"0.0\" TrimR=\"0.0\" TrimMid=\"0.0\" TrimSide=\"0.0\" FilterHPF=\"20\""
    " FilterLPF=\"20000\" DynEqFreq=\"2400\" DynEqDepth=\"100\" MonoMakerFreq=\"80\" MonoMakerAmountPct=\"100\""
    " Monitor=\"0\" FilterHPFtype=\"1\" FilterLPFtype=\"1\" DynEqType=\"0\" Link=\"0\" PolarityL=\"0\""
    " PolarityR=\"0\" MuteL=\"0\" MuteR=\"0\" FilterOn=\"0\" DynEqOn=\"0\" DynEqListen=\"0\" MonoMakerOn=\"0\""
    " RiseVU=\"300\" FallVU=\"300\" RiseDIN=\"5\" FallDIN=\"1800\" RiseBBC=\"10\" FallBBC=\"2800\""
    " RiseEBU=\"10\" FallEBU=\"2800\" RiseNordic=\"5\" FallNordic=\"2400\" RMSanalog=\"1\" RmsWindow=\"600\""
    " RmsRedThreshold=\"0\" RmsComfortZone=\"12\" RmsOffset=\"0\" VUmode=\"1\" Overshoot=\"1.0\""
    " LEDpeakLevel=\"-6.0\" LEDclipLevel=\"0.00\" LEDclipHoldTime=\"5.0\" LEDclipHoldInf=\"0\" VUholdTime=\"5.0\""
    " VUholdTimeInf=\"0\" ReadoutHoldTime=\"5.0\" ReadoutHoldTimeInf=\"0\" CalVU=\"-18.0\" CalDIN=\"-18.0\""
    " CalBBC=\"-18.0\" CalEBU=\"-18.0\" CalNordic=\"-16.4\"/>",

    // 7: RMS-Meter +3dB (AES-17)
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <MorvandelDAXO"
    " presetname=\"RMS-Meter +3dB (AES-17)\" presetcategory=\"0\" MeterType=\"5\" Weighting=\"0\""
    " DisplayDuo=\"0\" DisplaySolo=\"0\" TrimL=\"0.0\" TrimR=\"0.0\" TrimMid=\"0.0\" TrimSide=\"0.0\""
    " FilterHPF=\"20\" FilterLPF=\"20000\" DynEqFreq=\"2400\" DynEqDepth=\"100\" MonoMakerFreq=\"80\""
    " MonoMakerAmountPct=\"100\" Monitor=\"0\" FilterHPFtype=\"1\" FilterLPFtype=\"1\" DynEqType=\"0\""
    " Link=\"0\" PolarityL=\"0\" PolarityR=\"0\" MuteL=\"0\" MuteR=\"0\" FilterOn=\"0\" DynEqOn=\"0\""
    " DynEqListen=\"0\" MonoMakerOn=\"0\" RiseVU=\"300\" FallVU=\"300\" RiseDIN=\"5\" FallDIN=\"1800\""
    " RiseBBC=\"10\" FallBBC=\"2800\" RiseEBU=\"10\" FallEBU=\"2800\" RiseNordic=\"5\" FallNordic=\"2400\""
    " RMSanalog=\"0\" RmsWindow=\"600\" RmsRedThreshold=\"0\" RmsComfortZone=\"12\" RmsOffset=\"1\""
    " VUmode=\"1\" Overshoot=\"1.0\" LEDpeakLevel=\"-6.0\" LEDclipLevel=\"0.00\" LEDclipHoldTime=\"5.0\""
    " LEDclipHoldInf=\"0\" VUholdTime=\"5.0\" VUholdTimeInf=\"0\" ReadoutHoldTime=\"5.0\" ReadoutHoldTimeInf=\"0\""
    " CalVU=\"-18.0\" CalDIN=\"-18.0\" CalBBC=\"-18.0\" CalEBU=\"-18.0\" CalNordic=\"-16.4\"/>",

    // 8: K-12 Meter
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <MorvandelDAXO"
    " presetname=\"K-12 Meter\" presetcategory=\"0\" MeterType=\"5\" Weighting=\"0\" DisplayDuo=\"0\""
    " DisplaySolo=\"0\" TrimL=\"0.0\" TrimR=\"0.0\" TrimMid=\"0.0\" TrimSide=\"0.0\" FilterHPF=\"20\""
    " FilterLPF=\"20000\" DynEqFreq=\"2400\" DynEqDepth=\"100\" MonoMakerFreq=\"80\" MonoMakerAmountPct=\"100\""
    " Monitor=\"0\" FilterHPFtype=\"1\" FilterLPFtype=\"1\" DynEqType=\"0\" Link=\"0\" PolarityL=\"0\""
    " PolarityR=\"0\" MuteL=\"0\" MuteR=\"0\" FilterOn=\"0\" DynEqOn=\"0\" DynEqListen=\"0\" MonoMakerOn=\"0\""
    " RiseVU=\"300\" FallVU=\"300\" RiseDIN=\"5\" FallDIN=\"1800\" RiseBBC=\"10\" FallBBC=\"2800\""
    " RiseEBU=\"10\" FallEBU=\"2800\" RiseNordic=\"5\" FallNordic=\"2400\" RMSanalog=\"0\" RmsWindow=\"600\""
    " RmsRedThreshold=\"4\" RmsComfortZone=\"4\" RmsOffset=\"2\" VUmode=\"1\" Overshoot=\"1.0\" LEDpeakLevel=\"-6.0\""
    " LEDclipLevel=\"0.00\" LEDclipHoldTime=\"5.0\" LEDclipHoldInf=\"0\" VUholdTime=\"5.0\" VUholdTimeInf=\"0\""
    " ReadoutHoldTime=\"5.0\" ReadoutHoldTimeInf=\"0\" CalVU=\"-18.0\" CalDIN=\"-18.0\" CalBBC=\"-18.0\""
    " CalEBU=\"-18.0\" CalNordic=\"-16.4\"/>",

    // 9: K-14 Meter
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <MorvandelDAXO"
    " presetname=\"K-14 Meter\" presetcategory=\"0\" MeterType=\"5\" Weighting=\"0\" DisplayDuo=\"0\""
    " DisplaySolo=\"0\" TrimL=\"0.0\" TrimR=\"0.0\" TrimMid=\"0.0\" TrimSide=\"0.0\" FilterHPF=\"20\""
    " FilterLPF=\"20000\" DynEqFreq=\"2400\" DynEqDepth=\"100\" MonoMakerFreq=\"80\" MonoMakerAmountPct=\"100\""
    " Monitor=\"0\" FilterHPFtype=\"1\" FilterLPFtype=\"1\" DynEqType=\"0\" Link=\"0\" PolarityL=\"0\""
    " PolarityR=\"0\" MuteL=\"0\" MuteR=\"0\" FilterOn=\"0\" DynEqOn=\"0\" DynEqListen=\"0\" MonoMakerOn=\"0\""
    " RiseVU=\"300\" FallVU=\"300\" RiseDIN=\"5\" FallDIN=\"1800\" RiseBBC=\"10\" FallBBC=\"2800\""
    " RiseEBU=\"10\" FallEBU=\"2800\" RiseNordic=\"5\" FallNordic=\"2400\" RMSanalog=\"0\" RmsWindow=\"600\""
    " RmsRedThreshold=\"4\" RmsComfortZone=\"4\" RmsOffset=\"3\" VUmode=\"1\" Overshoot=\"1.0\" LEDpeakLevel=\"-6.0\""
    " LEDclipLevel=\"0.00\" LEDclipHoldTime=\"5.0\" LEDclipHoldInf=\"0\" VUholdTime=\"5.0\" VUholdTimeInf=\"0\""
    " ReadoutHoldTime=\"5.0\" ReadoutHoldTimeInf=\"0\" CalVU=\"-18.0\" CalDIN=\"-18.0\" CalBBC=\"-18.0\""
    " CalEBU=\"-18.0\" CalNordic=\"-16.4\"/>",

    // 10: K-20 Meter
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <MorvandelDAXO"
    " presetname=\"K-20 Meter\" presetcategory=\"0\" MeterType=\"5\" Weighting=\"0\" DisplayDuo=\"0\""
    " DisplaySolo=\"0\" TrimL=\"0.0\" TrimR=\"0.0\" TrimMid=\"0.0\" TrimSide=\"0.0\" FilterHPF=\"20\""
    " FilterLPF=\"20000\" DynEqFreq=\"2400\" DynEqDepth=\"100\" MonoMakerFreq=\"80\" MonoMakerAmountPct=\"100\""
    " Monitor=\"0\" FilterHPFtype=\"1\" FilterLPFtype=\"1\" DynEqType=\"0\" Link=\"0\" PolarityL=\"0\""
    " PolarityR=\"0\" MuteL=\"0\" MuteR=\"0\" FilterOn=\"0\" DynEqOn=\"0\" DynEqListen=\"0\" MonoMakerOn=\"0\""
    " RiseVU=\"300\" FallVU=\"300\" RiseDIN=\"5\" FallDIN=\"1800\" RiseBBC=\"10\" FallBBC=\"2800\""
    " RiseEBU=\"10\" FallEBU=\"2800\" RiseNordic=\"5\" FallNordic=\"2400\" RMSanalog=\"0\" RmsWindow=\"600\""
    " RmsRedThreshold=\"4\" RmsComfortZone=\"4\" RmsOffset=\"4\" VUmode=\"1\" Overshoot=\"1.0\" LEDpeakLevel=\"-6.0\""
    " LEDclipLevel=\"0.00\" LEDclipHoldTime=\"5.0\" LEDclipHoldInf=\"0\" VUholdTime=\"5.0\" VUholdTimeInf=\"0\""
    " ReadoutHoldTime=\"5.0\" ReadoutHoldTimeInf=\"0\" CalVU=\"-18.0\" CalDIN=\"-18.0\" CalBBC=\"-18.0\""
    " CalEBU=\"-18.0\" CalNordic=\"-16.4\"/>",

    // 11: Subtle Widening
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <MorvandelDAXO"
    " presetname=\"Subtle Widening\" presetcategory=\"1\" MeterType=\"0\" DisplayDuo=\"1\" TrimL=\"0.0\""
    " TrimR=\"0.0\" TrimMid=\"-0.2\" TrimSide=\"0.2\" FilterHPF=\"20\" FilterLPF=\"20000\" DynEqFreq=\"2400\""
    " DynEqDepth=\"100\" MonoMakerFreq=\"80\" MonoMakerAmountPct=\"100\" Monitor=\"0\" FilterHPFtype=\"1\""
    " FilterLPFtype=\"1\" DynEqType=\"0\" Link=\"0\" PolarityL=\"0\" PolarityR=\"0\" MuteL=\"0\""
    " MuteR=\"0\" FilterOn=\"0\" DynEqOn=\"0\" DynEqListen=\"0\" MonoMakerOn=\"0\" ForceMono=\"0\""
    " ShowDualMeters=\"1\" ShowMetersOnly=\"0\"/>",

    // 12: Basic Tracking
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <MorvandelDAXOvelmar"
    " presetname=\"Basic Tracking\" presetcategory=\"1\" MeterType=\"0\" Weighting=\"0\" DisplayDuo=\"0\""
    " DisplaySolo=\"0\" TrimL=\"0.0\" TrimR=\"0.0\" TrimMid=\"0.0\" TrimSide=\"0.0\" FilterHPF=\"20\""
    " FilterLPF=\"20000\" DynEqFreq=\"2400\" DynEqDepth=\"100\" MonoMakerFreq=\"80\" MonoMakerAmountPct=\"100\""
    " Monitor=\"0\" FilterHPFtype=\"1\" FilterLPFtype=\"1\" DynEqType=\"0\" Link=\"0\" PolarityL=\"0\""
    " PolarityR=\"0\" MuteL=\"0\" MuteR=\"0\" FilterOn=\"0\" DynEqOn=\"0\" DynEqListen=\"0\" MonoMakerOn=\"0\""
    " ForceMono=\"0\" ShowMeterValues=\"1\" ShowHoldNeedle=\"1\" ShowChannelTools=\"1\" ShowInstanceLabel=\"1\""
    " ShowPanel=\"1\" HideAll=\"0\" ShowDualMeters=\"1\" ShowMetersOnly=\"0\" RiseVU=\"300\" FallVU=\"300\""
    " RiseDIN=\"5\" FallDIN=\"1800\" RiseBBC=\"10\" FallBBC=\"2800\" RiseEBU=\"10\" FallEBU=\"2800\""
    " RiseNordic=\"5\" FallNordic=\"2400\" RmsWindow=\"600\" VUmode=\"1\" Overshoot=\"1.0\" LEDpeakLevel=\"-6.0\""
    " LEDclipLevel=\"0.00\" LEDclipHoldTime=\"5.0\" LEDclipHoldInf=\"0\" VUholdTime=\"5.0\" VUholdTimeInf=\"0\""
    " ReadoutHoldTime=\"5.0\" ReadoutHoldTimeInf=\"1\" CalVU=\"-18.0\" CalDIN=\"-18.0\" CalBBC=\"-18.0\""
    " CalEBU=\"-18.0\" CalNordic=\"-16.4\" RMSplus3=\"1\"/>",

    // 13: HiPass 80Hz
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <MorvandelDAXOvelmar"
    " presetname=\"HiPass 80Hz\" presetcategory=\"1\" MeterType=\"0\" DisplayDuo=\"0\" DisplaySolo=\"0\""
    " TrimL=\"0.0\" TrimR=\"0.0\" TrimMid=\"0.0\" TrimSide=\"0.0\" FilterHPF=\"80\" FilterLPF=\"20000\""
    " DynEqFreq=\"2400\" DynEqDepth=\"100\" MonoMakerFreq=\"80\" MonoMakerAmountPct=\"100\" Monitor=\"0\""
    " FilterHPFtype=\"2\" FilterLPFtype=\"0\" DynEqType=\"0\" Link=\"0\" PolarityL=\"0\" PolarityR=\"0\""
    " MuteL=\"0\" MuteR=\"0\" FilterOn=\"1\" DynEqOn=\"0\" DynEqListen=\"0\" MonoMakerOn=\"0\" ForceMono=\"0\""
    " ShowMeterValues=\"0\" ShowPanel=\"1\"/>",

    // 14: Faux Guitar-Cab
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <MorvandelDAXOvelmar"
    " presetname=\"Faux Guitar-Cab\" presetcategory=\"1\" DisplayDuo=\"0\" DisplaySolo=\"0\" TrimL=\"2.0\""
    " TrimR=\"0.0\" TrimMid=\"0.0\" TrimSide=\"0.0\" FilterHPF=\"100\" FilterLPF=\"3500\" DynEqFreq=\"350\""
    " DynEqDepth=\"20\" MonoMakerFreq=\"80\" MonoMakerAmountPct=\"100\" Monitor=\"0\" FilterHPFtype=\"3\""
    " FilterLPFtype=\"3\" DynEqType=\"1\" Link=\"1\" PolarityL=\"0\" PolarityR=\"0\" MuteL=\"0\""
    " MuteR=\"0\" FilterOn=\"1\" DynEqOn=\"1\" DynEqListen=\"0\" MonoMakerOn=\"0\" ShowPanel=\"1\"/>",

    // 15: Female De-Ess
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <MorvandelDAXOvelmar"
    " presetname=\"Female De-Ess\" presetcategory=\"1\" DisplayDuo=\"0\" DisplaySolo=\"0\" TrimL=\"0.0\""
    " TrimR=\"0.0\" TrimMid=\"0.0\" TrimSide=\"0.0\" FilterHPF=\"20\" FilterLPF=\"20000\" DynEqFreq=\"7200\""
    " DynEqDepth=\"40\" MonoMakerFreq=\"80\" MonoMakerAmountPct=\"100\" Monitor=\"0\" FilterHPFtype=\"0\""
    " FilterLPFtype=\"1\" DynEqType=\"0\" Link=\"0\" PolarityL=\"0\" PolarityR=\"0\" MuteL=\"0\""
    " MuteR=\"0\" FilterOn=\"0\" DynEqOn=\"1\" DynEqListen=\"0\" MonoMakerOn=\"0\" ShowPanel=\"1\"/>",

    // 16: Male De-Ess
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <MorvandelDAXOvelmar"
    " presetname=\"Male De-Ess\" presetcategory=\"1\" DisplayDuo=\"0\" DisplaySolo=\"0\" TrimL=\"0.0\""
    " TrimR=\"0.0\" TrimMid=\"0.0\" TrimSide=\"0.0\" FilterHPF=\"20\" FilterLPF=\"20000\" DynEqFreq=\"4000\""
    " DynEqDepth=\"40\" MonoMakerFreq=\"80\" MonoMakerAmountPct=\"100\" Monitor=\"0\" FilterHPFtype=\"0\""
    " FilterLPFtype=\"1\" DynEqType=\"0\" Link=\"0\" PolarityL=\"0\" PolarityR=\"0\" MuteL=\"0\""
    " MuteR=\"0\" FilterOn=\"0\" DynEqOn=\"1\" DynEqListen=\"0\" MonoMakerOn=\"0\" ShowPanel=\"1\"/>",

    // 17: Mono Maker 80Hz
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <MorvandelDAXOvelmar"
    " presetname=\"Mono Maker 80Hz\" presetcategory=\"1\" DisplayDuo=\"0\" DisplaySolo=\"0\" TrimL=\"0.0\""
    " TrimR=\"0.0\" TrimMid=\"0.0\" TrimSide=\"0.0\" FilterHPF=\"20\" FilterLPF=\"20000\" DynEqFreq=\"2400\""
    " DynEqDepth=\"100\" MonoMakerFreq=\"80\" MonoMakerAmountPct=\"100\" Monitor=\"0\" FilterHPFtype=\"1\""
    " FilterLPFtype=\"1\" DynEqType=\"0\" Link=\"0\" PolarityL=\"0\" PolarityR=\"0\" MuteL=\"0\""
    " MuteR=\"0\" FilterOn=\"0\" DynEqOn=\"0\" DynEqListen=\"0\" MonoMakerOn=\"1\" ForceMono=\"0\""
    " ShowPanel=\"1\" ShowDualMeters=\"1\"/>"

};
