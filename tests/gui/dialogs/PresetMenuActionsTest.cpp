#include "tests/gui/dialogs/PresetBrowserTestSupport.h"
