#include "processor/Processor.h"

// Stand-ins until the preset files land.
void Processor::mergeDefaultFile() {}
void Processor::buildFactoryPresetList() {}
void Processor::scanUserPresets() {}

void Processor::rebuildPresetList()
{
    presetTexts.clear();
    buildFactoryPresetList();
    presetTexts.addArray (factoryPresetTexts);
    scanUserPresets();
    presetTexts.addArray (userPresetTexts);
    numPresets = presetTexts.size();
}
