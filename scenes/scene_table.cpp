#include "scenes/builders.h"

namespace scenes {

std::vector<app::SceneInfo> sceneTable() {
    using app::BackKey;
    using app::MenuPlace;
    // name, builder, menu place, icon, colour, music, winter music, main track in winter, back key
    return {
        {"glavnaya", buildGlavnaya, MenuPlace::None, "", 0, 0.5f, 0.3f, 0.f, BackKey::Own},
        {"skolko", buildSkolko, MenuPlace::Games, "apple", 0xe63946, 0.2f, 0.f, -1, BackKey::Own},
        {"avtobus", buildAvtobus, MenuPlace::Games, "bus", 0xffb703, 0.2f, 0.f, -1, BackKey::Own},
        {"rastav", buildRastav, MenuPlace::Games, "pig", 0xff8fab, 0.2f, 0.f, -1, BackKey::Own},
        {"borsh", buildBorsh, MenuPlace::Games, "pot", 0x9b5de5, 0.2f, 0.f, -1, BackKey::Own},
        {"morkovka", buildMorkovka, MenuPlace::Games, "carrot", 0xfb8500, 0.2f, 0.f, -1, BackKey::ToMenu},
        {"podarok", buildPodarok, MenuPlace::Games, "gift", 0xef476f, 0.5f, 0.3f, 0.f, BackKey::ToMenu},
        {"alphabet", buildAlphabet, MenuPlace::Games, "abc", 0x118ab2, 0.5f, 0.f, -1, BackKey::Ignored},
        {"test_character", buildTestCharacter, MenuPlace::None, "", 0, 0.2f, 0.f, -1, BackKey::ToMenu},
    };
}

}  // namespace scenes
