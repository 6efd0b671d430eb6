/*
 * Ties each scene's name to the function that fills a Scene with its objects, and to its menu,
 * music and back key settings. Builders are named here and not called in the rows written out in
 * full, so listing a scene creates nothing in it. The ten number scenes pass just a number and a
 * builder to numberSceneRow, which supplies the rest of their row.
 */
#include "scenes/builders.h"
#include "scenes/number_scene.h"

namespace scenes {

// Builds a new vector on every call, so changing a returned table leaves later ones as they were.
// Fields are matched by position, and the three music values are plain numbers side by side: two
// swapped would still compile. Of the rows written out, glavnaya and podarok alone have a winter
// music value above zero, 0.3 against 0.5 for music, and 0 where the others have -1.
std::vector<app::SceneInfo> sceneTable() {
    using app::BackKey;
    using app::MenuPlace;
    // name, builder, menu place, icon, colour, music, winter music, main track in winter, back key
    return {
        {"glavnaya", buildGlavnaya, MenuPlace::None, "", 0, 0.5f, 0.3f, 0.f, BackKey::Own},
        {"skolko", buildSkolko, MenuPlace::Games, "apple", 0xe63946, 0.2f, 0.f, -1, BackKey::Own},
        {"bolshe", buildBolshe, MenuPlace::Games, "scales", 0x2a9d8f, 0.2f, 0.f, -1, BackKey::Own},
        {"kormit", buildKormit, MenuPlace::Games, "rabbit", 0xf4a261, 0.2f, 0.f, -1, BackKey::ToMenu},
        {"avtobus", buildAvtobus, MenuPlace::Games, "bus", 0xffb703, 0.2f, 0.f, -1, BackKey::Own},
        {"rastav", buildRastav, MenuPlace::Games, "pig", 0xff8fab, 0.2f, 0.f, -1, BackKey::Own},
        {"borsh", buildBorsh, MenuPlace::Games, "pot", 0x9b5de5, 0.2f, 0.f, -1, BackKey::Own},
        {"morkovka", buildMorkovka, MenuPlace::Games, "carrot", 0xfb8500, 0.2f, 0.f, -1, BackKey::ToMenu},
        {"propisi", buildPropisi, MenuPlace::Games, "pencil", 0x219ebc, 0.2f, 0.f, -1, BackKey::Own},
        {"raskraska", buildRaskraska, MenuPlace::Games, "palette", 0x8ac926, 0.2f, 0.f, -1, BackKey::ToMenu},
        {"podarok", buildPodarok, MenuPlace::Games, "gift", 0xef476f, 0.5f, 0.3f, 0.f, BackKey::ToMenu},
        {"alphabet", buildAlphabet, MenuPlace::Games, "abc", 0x118ab2, 0.5f, 0.f, -1, BackKey::Ignored},
        {"test_character", buildTestCharacter, MenuPlace::None, "", 0, 0.2f, 0.f, -1, BackKey::ToMenu},
        // The number scenes, named by their number; a row without a builder is not in the game yet.
        numberSceneRow(1, buildOdin),
        numberSceneRow(2, buildDva),
        numberSceneRow(3, buildTri),
        numberSceneRow(4, buildChetire),
        numberSceneRow(5, buildPyat),
        numberSceneRow(6, buildShest),
        numberSceneRow(7, buildSem),
        numberSceneRow(8, buildVosem),
        numberSceneRow(9, buildDevyat),
        numberSceneRow(10, buildDesat),
    };
}

}  // namespace scenes
