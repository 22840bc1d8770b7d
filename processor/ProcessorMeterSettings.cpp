#include "processor/Processor.h"

// Stand-in until the meter-setting table lands: 40 settings at their constructor values.
void Processor::initMeterSettingDefaults() {}

void Processor::createMeterParams()
{
    for (auto*& setting : meterParams)
        setting = new cParam();
}

void Processor::readGlobalSettings()
{
    globalSettings->needleRefreshRate = 1;
    globalSettings->knobSensitivity = 1.0f;
}
