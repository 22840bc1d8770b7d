#include "tools/imagegen/SkinLook.h"

namespace
{
    using C = juce::Colour;

    const SkinLook looks[4] = {
        // 0: brushed aluminium studio panel, cream meters, amber lamps
        { C (0xffc3c6c8), C (0xff9fa3a6), C (0xff8d9195), 1.0f, 0.04f, C (0xff26282b),
          { C (0xffd9dcdf), C (0xff4a4d52) }, { C (0xffffffff), C (0xffe8f0ff) },
          C (0xffffb13b), C (0xff50565c), C (0xffc8cacc), C (0xff8a8d90), C (0xffd8312a), C (0xffe9ecef), 1001u },
        // 1: graphite lacquer, pale green meters, green lamps
        { C (0xff34383b), C (0xff222528), C (0xff1b1d1f), 0.15f, 0.05f, C (0xffd9dccf),
          { C (0xff2a2c2e), C (0xff8c9094) }, { C (0xffffffff), C (0xffe0ffe8) },
          C (0xff67f06a), C (0xff1f2326), C (0xff1c1d1f), C (0xffa9adb1), C (0xfff2f2ea), C (0xff5a5f63), 2002u },
        // 2: bronze and brass, amber meters, orange lamps
        { C (0xff4a3524), C (0xff2c1e13), C (0xff24180f), 0.7f, 0.05f, C (0xffe7c98a),
          { C (0xffc9a25a), C (0xff7c5a2a) }, { C (0xffffe6b0), C (0xffffffff) },
          C (0xffff8a24), C (0xff2e2116), C (0xffc79a4a), C (0xff6e4f22), C (0xff2a1a0c), C (0xff7a5a3a), 3003u },
        // 3: midnight blue anodised, black meters with blue ink, blue lamps
        { C (0xff1e2838), C (0xff121822), C (0xff0d121a), 0.35f, 0.05f, C (0xff8fc6f0),
          { C (0xff3a4558), C (0xffb8c4d4) }, { C (0xffb8dcff), C (0xffffffff) },
          C (0xff33a6ff), C (0xff141b26), C (0xff2f5f9c), C (0xff1a2a40), C (0xffe9f4ff), C (0xff3a4c66), 4004u },
    };
}

const SkinLook& SkinLook::get (int skin)
{
    return looks[juce::jlimit (0, 3, skin)];
}
