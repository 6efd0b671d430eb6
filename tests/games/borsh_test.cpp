// The borscht game on a small kitchen of its own, the real scene's counts checked against
// Russian grammar, and one playthrough of the real scene in each language.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/glavnaya.h"
#include "games/borsh/borsh.h"
#include "platform/animator.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "program/game.h"
#include "scenes/common.h"
#include "tests/games/play.h"
#include "tests/support.h"

using namespace eng;

namespace {

// Lengths of the clips, all different, so a wait shows whose length it was.
constexpr float kStart = 2.0f, kViberi = 0.5f, kCount = 0.6f, kName = 0.7f, kPoloji = 1.0f;
// buildKitchen stands the pot here and putIn lets go of a vegetable here, so one constant keeps
// the drop on the pot's collider.
const Vec3 kPot{0, -1, 0};

// One kind of vegetable for the small kitchen. outlines is how many outline and vegetable pairs
// get built, and least becomes minKolichestvo. When the two are equal the game has no choice left:
// {Svekla, 3, 3} asks for exactly three.
struct KindSpec {
    TipOvosha tip;
    int outlines;
    int least;
};
// A scene builder receives just the Scene, so the kinds reach buildKitchen through this global. It
// must be filled before the scene is started, which the Kitchen constructor does.
std::vector<KindSpec> g_kinds;

// Wires a BorshController by hand with the parts it uses. The object names matter: Kitchen finds
// the controller under "Kastryulya" and reads the pot's sounds by that same name.
void buildKitchen(Scene& s) {
    scenes::addCamera(s);
    Object* hare = s.CreateObject("Zayac");
    auto* anim = hare->AddComponent<Animator>();
    // The tests read these names back through currentState(): "on" after a vegetable is accepted,
    // "tanec" at the finale. Renaming a state here breaks those checks.
    anim->addState({"idle", 1, true, nullptr});
    anim->addState({"on", 0.5f, false, nullptr, {}, "idle"});
    anim->addState({"tanec", 1, true, nullptr});
    anim->addTransition("on", "on", "idle");
    anim->addTransition("tanec", "tanec");

    Object* pot = s.CreateObject("Kastryulya");
    pot->transform().setPosition(kPot);
    pot->AddComponent<BoxCollider2D>()->size = {4, 4};
    pot->AddComponent<AudioSource>();
    auto* bc = pot->AddComponent<BorshController>();
    Object* nad = s.CreateObject("Nad", &pot->transform());
    nad->transform().setLocalPosition({0, 2.5f, 0});
    Object* pod = s.CreateObject("Pod", &pot->transform());
    pod->transform().setLocalPosition({0, -0.5f, 0});
    bc->nadKastrPos = &nad->transform();
    bc->podKastrPos = &pod->transform();
    bc->zayacAnim = anim;
    Object* fire = s.CreateObject("Salyut");
    auto* ps = fire->AddComponent<ParticleSystem>();
    // Nothing but the game may start the fireworks, otherwise isPlaying() at the finale would
    // prove nothing. The bowl below starts hidden for the same reason.
    ps->playOnAwake = false;
    ps->burstCount = 5;
    bc->salyut = ps;
    Object* plate = s.CreateObject("Borsh");
    plate->SetActive(false);
    bc->borshVTarelke = plate;
    Localization& loc = s.engine().localization();
    // These clips are looked up while the scene is being built, so the localization keys have to
    // be defined before startWith.
    bc->odnuClip = loc.clip("odnu");
    bc->dveClip = loc.clip("dve");
    bc->magicClip = AudioClip::silent("magic", 0.5f);
    bc->yeeClip = AudioClip::silent("yee", 0.5f);

    for (size_t k = 0; k < g_kinds.size(); ++k) {
        Ovosh o;
        o.tipOvosha = g_kinds[k].tip;
        o.minKolichestvo = g_kinds[k].least;
        // Outlines and vegetables are made in pairs, so the lists have equal length. Outlines run
        // along x: three of them stand at -3, -1.5 and 0. Vegetables of one kind all share one
        // spot, and each kind gets its own height: -3, -1, 1 for the first three.
        for (int i = 0; i < g_kinds[k].outlines; ++i) {
            Object* ten = scenes::addSprite(s, "Ten", nullptr, {-3.f + 1.5f * float(i), 3.5f, 0}, 4);
            // Dark to begin with; the counting test takes the change to white as the sign that an
            // outline has been filled.
            ten->GetComponent<SpriteRenderer>()->color = {0.2f, 0.2f, 0.3f, 1};
            ten->SetActive(false);
            o.massivteney.push_back(&ten->transform());
            Object* v = scenes::addSprite(s, TipOvoshaName(o.tipOvosha), nullptr, {5, -3.f + 2.f * float(k), 0}, 5);
            v->AddComponent<BoxCollider2D>();
            v->AddComponent<AudioSource>()->clip = AudioClip::silent("oi", 0.3f);
            v->AddComponent<borsh_ovosh>()->tipOvosha = o.tipOvosha;
            // Just the first vegetable of a kind is visible at the start. The others lie hidden
            // under it until the controller brings out the next one.
            if (i > 0) v->SetActive(false);
            o.ovoshiNaTarelke.push_back(v);
        }
        bc->massivOvoshey.push_back(o);
    }
}

// A running engine with the small kitchen as its active scene, and a pretend child who plays it.
// child is built from *e, so e has to be declared first.
struct Kitchen {
    testing_support::TestEngine e;
    play::Child child{*e};
    // The order matters: kinds and clips first, then the scene registration, then the start,
    // because buildKitchen reads both g_kinds and the localization.
    explicit Kitchen(std::vector<KindSpec> kinds, const std::string& language = "Russian") : e(false, language) {
        g_kinds = std::move(kinds);
        // A static, so without this line it would keep whatever value an earlier test in the same
        // process left behind.
        Glavnaya::izZadaniya = false;
        Localization& loc = e->localization();
        // Defines a silent clip named after its own key. That is why the tests can compare clip
        // names and lists of played clips directly with the keys.
        auto say = [&](const std::string& key, float len) { loc.define(language, key, "", AudioClip::silent(key, len)); };
        say("start_clip", kStart);
        say("viberi", kViberi);
        say("poloji", kPoloji);
        say("vkusno", 0.8f);
        say("odnu", kCount);
        say("dve", kCount);
        for (int n = 1; n <= 10; ++n) say("cifra" + std::to_string(n), kCount);
        for (int t = 0; t <= 6; ++t)
            for (const char* form : {"1", "2"}) say(std::string(TipOvoshaName(TipOvosha(t))) + form, kName);
        game::registerScenes(*e);
        e->registerScene("kitchen", buildKitchen);
        e->startWith("kitchen");
        e->step();
    }
    // Looks the controller up afresh on each call, so it works just while the kitchen is the
    // active scene.
    BorshController& bc() { return *e->activeScene().Find("Kastryulya")->GetComponent<BorshController>(); }
    // The vegetable of the current kind that lies on the plate now.
    borsh_ovosh* onPlate() {
        // A vegetable already put in stays active until it has been counted, so being active is
        // not enough and droped must be checked as well. The result is nullptr when there is no
        // current kind or when none of its vegetables is visible and still free.
        const Ovosh* k = bc().tekOvosh();
        if (!k) return nullptr;
        for (Object* o : k->ovoshiNaTarelke)
            if (o->activeInHierarchy() && !o->GetComponent<borsh_ovosh>()->droped) return o->GetComponent<borsh_ovosh>();
        return nullptr;
    }
    bool open() { return bc().igraNachalas; }
    // Only drags and drops; whether the pot took the vegetable has to be read from its droped flag
    // afterwards.
    void putIn(borsh_ovosh& v) { child.dragTo(v, kPot); }
    std::vector<std::string> said() { return child.played("Kastryulya"); }
};

}  // namespace

// What one announcement says, in each language: the task word, the count, the name in the
// form for one or for more, "poloji".
struct Announcement {
    const char* language;
    TipOvosha tip;
    int count;
    const char* word;
    // Key of the name clip with the form digit at its end: 1 for a single vegetable, 2 for more,
    // as in "Svekla1" and "Kapusta2".
    const char* name;
};

class Announcements : public ::testing::TestWithParam<Announcement> {};

// With outlines equal to the least count, the single kind is always asked for a.count times. Play
// opens after 2.0 + 0.5 + 0.6 + 0.7 = 3.8 seconds; "poloji" is already in the list by then, but
// its own length is not waited for.
TEST_P(Announcements, SayTheCountAndTheNameInTheirForms) {
    const Announcement& a = GetParam();
    Kitchen k({{a.tip, a.count, a.count}}, a.language);
    ASSERT_TRUE(k.child.until([&] { return k.open(); }, 10));
    double end = k.e->time();
    auto said = k.said();
    std::vector<std::string> expected{"start_clip", "viberi", a.word, a.name, "poloji"};
    EXPECT_EQ(said, expected);
    EXPECT_EQ(k.bc().kolichestvoOvosha, a.count);
    // Each clip waits for the one before: the start, "viberi", the count, the name.
    EXPECT_NEAR(end, kStart + kViberi + kCount + kName, 2 * Engine::kFrameTime);
    // The count equals the number of outlines here, so each of them must be visible and at full
    // size once play opens.
    const Ovosh& o = *k.bc().tekOvosh();
    for (Transform* t : o.massivteney) {
        EXPECT_TRUE(t->object().activeSelf());
        EXPECT_NEAR(t->localScale().x, 1.f, 1e-4f);
    }
}

// The two languages share some kinds and counts, so the difference comes from the language alone:
// one Svekla is "odnu" in Russian and "cifra1" in English. Kapusta with three shows a plain number
// together with name form 2.
INSTANTIATE_TEST_SUITE_P(
    BothLanguages, Announcements,
    ::testing::Values(Announcement{"Russian", TipOvosha::Svekla, 1, "odnu", "Svekla1"},
                      Announcement{"Russian", TipOvosha::Kapusta, 2, "dve", "Kapusta2"},
                      Announcement{"Russian", TipOvosha::Morkov, 2, "dve", "Morkov2"},
                      Announcement{"Russian", TipOvosha::Kapusta, 3, "cifra3", "Kapusta2"},
                      Announcement{"Russian", TipOvosha::Pomidor, 1, "cifra1", "Pomidor1"},
                      Announcement{"Russian", TipOvosha::Perec, 2, "cifra2", "Perec2"},
                      Announcement{"English", TipOvosha::Svekla, 1, "cifra1", "Svekla1"},
                      Announcement{"English", TipOvosha::Morkov, 2, "cifra2", "Morkov2"},
                      Announcement{"English", TipOvosha::Kapusta, 3, "cifra3", "Kapusta2"}));

// Asks GetCifruClip directly, without waiting for an announcement, so kinds that this kitchen does
// not contain can be checked too.
TEST(BorshCount, RussianFeminineWordsOnlyForTheirKinds) {
    Kitchen k({{TipOvosha::Kapusta, 1, 1}});
    BorshController& bc = k.bc();
    // The carrot takes "dve" for two but the spoken number for one; potato, pepper and
    // tomato always take the spoken number.
    const struct { TipOvosha tip; const char* one; const char* two; } table[] = {
        {TipOvosha::Kapusta, "odnu", "dve"},     {TipOvosha::Luk, "odnu", "dve"},
        {TipOvosha::Svekla, "odnu", "dve"},      {TipOvosha::Morkov, "cifra1", "dve"},
        {TipOvosha::Kartoshka, "cifra1", "cifra2"}, {TipOvosha::Perec, "cifra1", "cifra2"},
        {TipOvosha::Pomidor, "cifra1", "cifra2"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(TipOvoshaName(row.tip));
        EXPECT_EQ(bc.GetCifruClip(1, int(row.tip))->name, row.one);
        EXPECT_EQ(bc.GetCifruClip(2, int(row.tip))->name, row.two);
        EXPECT_EQ(bc.GetCifruClip(3, int(row.tip))->name, "cifra3");
    }
}

// Every count the real scene may ask of every kind reads as good Russian: "одну"/"две" with
// a feminine noun, "один"/"два" with a masculine one, and the noun's form 1 after one, form 2
// (genitive singular) after two to four.
TEST(BorshScene, EveryCountItMayAskIsGrammaticalInRussian) {
    testing_support::TestEngine e(true, "Russian");
    Glavnaya::izZadaniya = false;
    game::registerScenes(*e);
    ASSERT_TRUE(game::start(*e, "borsh"));
    e->step();
    auto* bc = e->activeScene().Find("BorshController")->GetComponent<BorshController>();
    ASSERT_NE(bc, nullptr);
    ASSERT_EQ(bc->massivOvoshey.size(), 7u);
    // The nouns as the phrase table has them (Kapusta1 "капусту", Perec1 "перец"...).
    const std::map<TipOvosha, char> gender{{TipOvosha::Kapusta, 'f'}, {TipOvosha::Kartoshka, 'f'}, {TipOvosha::Perec, 'm'},
                                           {TipOvosha::Luk, 'f'},     {TipOvosha::Morkov, 'f'},    {TipOvosha::Svekla, 'f'},
                                           {TipOvosha::Pomidor, 'm'}};
    // Seven entries and seven different kinds together prove that each kind occurs exactly once.
    std::set<TipOvosha> kinds;
    for (const Ovosh& o : bc->massivOvoshey) {
        kinds.insert(o.tipOvosha);
        // The loop below runs from the minimum to the number of outlines. A minimum above that
        // number would make it run zero times and pass without checking anything, hence the
        // assertions first.
        ASSERT_GE(o.minKolichestvo, 1);
        ASSERT_LE(o.minKolichestvo, int(o.massivteney.size()));
        EXPECT_LE(o.massivteney.size(), o.ovoshiNaTarelke.size());
        EXPECT_LE(o.massivteney.size(), 4u) << "form 2 serves up to four";
        for (int n = o.minKolichestvo; n <= int(o.massivteney.size()); ++n) {
            SCOPED_TRACE(std::string(TipOvoshaName(o.tipOvosha)) + " x" + std::to_string(n));
            ClipPtr word = bc->GetCifruClip(n, int(o.tipOvosha));
            ASSERT_NE(word, nullptr);
            char g = gender.at(o.tipOvosha);
            // Luk with two gives "dve", Perec with two gives "cifra2", and from three on gender
            // plays no part: "cifra3".
            std::string expected = n == 1 ? (g == 'f' ? "odnu" : "cifra1")
                                   : n == 2 ? (g == 'f' ? "dve" : "cifra2")
                                            : "cifra" + std::to_string(n);
            EXPECT_EQ(word->name, expected);
        }
    }
    EXPECT_EQ(kinds.size(), 7u);
    // The clips must exist under these exact keys, including both name forms of all seven kinds,
    // fourteen in total.
    for (const char* key : {"viberi", "poloji", "vkusno", "odnu", "dve", "start_clip"})
        EXPECT_NE(e->localization().clip(key), nullptr) << key;
    for (int t = 0; t <= 6; ++t)
        for (const char* form : {"1", "2"})
            EXPECT_NE(e->localization().clip(std::string(TipOvoshaName(TipOvosha(t))) + form), nullptr);
}

// The vegetable is of the kind being asked for, so the refusal can only come from play not being
// open yet.
TEST(BorshPot, RefusesEvenTheRightVegetableWhileTheTaskIsSpoken) {
    Kitchen k({{TipOvosha::Svekla, 2, 2}});
    // During the spoken task, then during the count.
    for (double at : {1.0, kStart + kViberi + 0.2}) {
        k.e->advanceTo(at);
        borsh_ovosh* v = k.onPlate();
        ASSERT_NE(v, nullptr);
        ASSERT_FALSE(k.open());
        k.putIn(*v);
        EXPECT_FALSE(v->droped);
        EXPECT_EQ(k.bc().ujePostavili, 0);
        k.e->advance(0.7);
        EXPECT_TRUE(play::atHome(*v)) << "flew back to the plate";
    }
    // One "oi" for each of the two refusals. The accepted drop below must leave this number
    // unchanged.
    EXPECT_EQ(k.child.sounds("oi", "play").size(), 2u);
    ASSERT_TRUE(k.child.until([&] { return k.open(); }, 5));
    borsh_ovosh* v = k.onPlate();
    k.putIn(*v);
    EXPECT_TRUE(v->droped);
    EXPECT_EQ(k.child.sounds("oi", "play").size(), 2u) << "taken: no sound of its own";
}

// Follows each of three vegetables from the drop to its filled outline. Which kind comes first is
// not assumed: it is read from the controller, and the other one serves as the wrong vegetable.
TEST(BorshPot, CountsWithPlainNumbersFillsOutlinesAndShowsTheNextVegetable) {
    Kitchen k({{TipOvosha::Svekla, 3, 3}, {TipOvosha::Morkov, 3, 3}});
    ASSERT_TRUE(k.child.until([&] { return k.open(); }, 10));
    const Ovosh& kind = *k.bc().tekOvosh();
    // A vegetable of the other kind is refused and flies back.
    for (const Ovosh& o : k.bc().massivOvoshey)
        if (o.tipOvosha != kind.tipOvosha) {
            auto* other = o.ovoshiNaTarelke[0]->GetComponent<borsh_ovosh>();
            k.putIn(*other);
            EXPECT_FALSE(other->droped);
        }
    // The announcement has already played "cifra3", so the counting has to be read from this point
    // on and not from the start of the list.
    size_t before = k.said().size();
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        borsh_ovosh* v = k.onPlate();
        ASSERT_NE(v, nullptr);
        k.putIn(*v);
        // Later moments are measured from the drop. ujePostavili still shows the old number here
        // and goes up about 0.2 seconds later, when the vegetable has reached the pot.
        double in = k.e->time();
        ASSERT_TRUE(v->droped);
        EXPECT_EQ(k.bc().ujePostavili, n - 1) << "counted once it is in the pot";
        k.e->step();
        EXPECT_EQ(k.bc().zayacAnim->currentState(), "on") << "the hare hops";
        // Into the pot: above it, then down into it behind its front.
        k.e->advanceTo(in + 0.2 + Engine::kFrameTime);
        EXPECT_EQ(v->sr->sortingOrder, 5);
        EXPECT_EQ(k.bc().ujePostavili, n);
        // 0.2 for the way into the pot, 0.6 for the spoken number and 0.35 for what follows: by
        // 1.15 seconds after the drop the outline is white and the vegetable hidden.
        k.e->advanceTo(in + 0.2 + kCount + 0.35);
        // Outlines fill in list order, so the nth vegetable belongs to index n - 1.
        Transform* ten = kind.massivteney[size_t(n - 1)];
        EXPECT_EQ(ten->object().GetComponent<SpriteRenderer>()->color, Color::white());
        EXPECT_FALSE(v->object().activeSelf()) << "hidden once counted";
        // After the third vegetable nothing more of this kind is needed, so there is no next one
        // to wait for.
        if (n < 3) {
            ASSERT_TRUE(k.child.until([&] { return k.onPlate() != nullptr && k.onPlate() != v; }, 1));
            EXPECT_TRUE(k.onPlate()->object().activeSelf());
            k.e->advance(0.5);
        }
    }
    auto said = k.said();
    // Counting into the pot uses the spoken numbers even for a feminine kind: the first Svekla is
    // "cifra1" here, though an announcement of one would say "odnu".
    std::vector<std::string> counting(said.begin() + long(before), said.begin() + long(before) + 3);
    EXPECT_EQ(counting, (std::vector<std::string>{"cifra1", "cifra2", "cifra3"}));
    // One "magic" for each outline filled.
    auto magic = k.child.sounds("magic");
    ASSERT_EQ(magic.size(), 3u);
    EXPECT_FLOAT_EQ(magic[0].volume, 0.5f);
    // The next kind is announced once the outlines have shrunk away.
    ASSERT_TRUE(k.child.until([&] { return k.bc().tekOvoshIndex == 1; }, 3));
    for (Transform* t : kind.massivteney) EXPECT_NEAR(t->localScale().x, 0.f, 1e-4f);
}

// Plays three short rounds, then checks the finale by its times. The names are compared as a set,
// so the test does not depend on the order in which the kinds come.
TEST(BorshPot, AfterTheLastVegetableTheOutlinesShrinkThenFireworksDanceBorschtAndYummy) {
    Kitchen k({{TipOvosha::Luk, 2, 2}, {TipOvosha::Pomidor, 1, 1}, {TipOvosha::Kartoshka, 1, 1}});
    std::vector<std::string> names;
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(k.child.until([&] { return k.open(); }, 12));
        names.push_back(TipOvoshaName(k.bc().tekOvosh()->tipOvosha));
        for (int n = 0; n < k.bc().kolichestvoOvosha; ++n) {
            // The next vegetable has to be visible and grown to nearly full size before the child
            // takes it.
            ASSERT_TRUE(k.child.until([&] { return k.onPlate() && k.onPlate()->transform().localScale().x > 0.99f; }, 3));
            k.putIn(*k.onPlate());
        }
        // No such wait after the last round, where the finale follows instead of another kind.
        if (round < 2) {
            ASSERT_TRUE(k.child.until([&] { return k.bc().tekOvoshIndex == round + 1; }, 4));
        }
    }
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), (std::set<std::string>{"Luk", "Pomidor", "Kartoshka"}))
        << "each kind once";

    // The last vegetable's outline fills, then the outlines shrink, then the finale.
    ASSERT_TRUE(k.child.until([&] { return k.child.sounds("magic").size() == 4; }, 3));
    double filled = k.child.sounds("magic").back().t;
    // tekOvoshIndex walks through massivOvoshey in order, so the kind played last is the one at
    // the back.
    const Ovosh& last = k.bc().massivOvoshey.back();
    // From the last fill: the outline stands for 0.5 seconds, has shrunk away by 0.7, the finale
    // starts at 1.5 and "vkusno" follows at 2.5.
    k.e->advanceTo(filled + 0.5 - Engine::kFrameTime);
    EXPECT_GT(last.massivteney[0]->localScale().x, 0.9f) << "still standing";
    k.e->advanceTo(filled + 0.5 + 0.2 + Engine::kFrameTime);
    EXPECT_NEAR(last.massivteney[0]->localScale().x, 0.f, 1e-4f);
    EXPECT_FALSE(k.bc().borshVTarelke->activeSelf());
    ASSERT_TRUE(k.child.until([&] { return !k.child.sounds("yee").empty(); }, 2));
    double finale = k.child.sounds("yee")[0].t;
    EXPECT_NEAR(finale - filled, 1.5, 2 * Engine::kFrameTime);
    EXPECT_TRUE(k.bc().borshVTarelke->activeSelf());
    EXPECT_TRUE(k.bc().salyut->isPlaying());
    k.e->step();
    EXPECT_EQ(k.bc().zayacAnim->currentState(), "tanec");
    ASSERT_TRUE(k.child.until([&] { return !k.child.sounds("vkusno").empty(); }, 2));
    EXPECT_NEAR(k.child.sounds("vkusno")[0].t - finale, 1.0, 2 * Engine::kFrameTime);
    EXPECT_FALSE(k.open());
    // Five quiet seconds show that the ending does not repeat itself.
    k.e->advance(5);
    EXPECT_EQ(k.child.sounds("vkusno").size(), 1u) << "nothing more happens";
}

// The real scene, played through by dragging the vegetable on the plate into the pot as many
// times as the outlines show, in each language; then back to the menu with the back key.
class BorshPlaythrough : public ::testing::TestWithParam<const char*> {};

// Takes the counts from what is on the screen, so it works for whatever number the scene picks.
// Each wait has a limit, so a stuck game fails the test and does not hang it.
TEST_P(BorshPlaythrough, ToTheBowlAndYummyThenHome) {
    testing_support::TestEngine e(true, GetParam());
    Glavnaya::izZadaniya = false;
    game::registerScenes(*e);
    ASSERT_TRUE(game::start(*e, "borsh"));
    play::Child child{*e};
    e->step();
    auto* bc = e->activeScene().Find("BorshController")->GetComponent<BorshController>();
    ASSERT_NE(bc, nullptr);
    Vec3 pot = bc->transform().position() + Vec3{0, 0.5f, 0};
    int put = 0;
    // The index moves past the last kind once that kind is finished, and this ends the loop.
    while (bc->tekOvoshIndex < int(bc->massivOvoshey.size())) {
        ASSERT_TRUE(child.until([&] { return bc->igraNachalas; }, 15)) << bc->tekOvoshIndex;
        const Ovosh& kind = *bc->tekOvosh();
        // As many as the outlines show on the card.
        int shown = 0;
        // Counts outlines that are active and more than half grown, as a child would see them, and
        // then compares the sum with the number the controller holds.
        for (Transform* t : kind.massivteney) shown += t->object().activeSelf() && t->localScale().x > 0.5f;
        EXPECT_EQ(shown, bc->kolichestvoOvosha);
        for (int n = 0; n < shown; ++n) {
            // Searched anew for each drag. Vegetables already dropped, hidden or still growing are
            // passed over.
            borsh_ovosh* v = nullptr;
            ASSERT_TRUE(child.until([&] {
                for (Object* o : kind.ovoshiNaTarelke)
                    if (o->activeInHierarchy() && !o->GetComponent<borsh_ovosh>()->droped && o->transform().localScale().x > 0.99f)
                        v = o->GetComponent<borsh_ovosh>();
                return v != nullptr;
            }, 3));
            child.dragTo(*v, pot);
            ASSERT_TRUE(v->droped);
            ++put;
        }
        // The kind must be finished before the loop looks again, otherwise its outlines would be
        // counted a second time.
        int was = bc->tekOvoshIndex;
        ASSERT_TRUE(child.until([&] { return bc->tekOvoshIndex > was; }, 5));
    }
    ASSERT_TRUE(child.until([&] { return !child.sounds("vkusno").empty(); }, 5));
    // Seven kinds with at least one vegetable each.
    EXPECT_GE(put, 7);
    EXPECT_TRUE(bc->borshVTarelke->activeInHierarchy());
    // The hare hopped at every vegetable and dances at the bowl, with its sounds.
    auto hare = [&](const char* clip) {
        // Other objects may play the same clip, so only events whose source is the hare are
        // counted.
        int n = 0;
        for (const SoundEvent& ev : child.sounds(clip)) n += ev.source == "Zayac";
        return n;
    };
    EXPECT_GE(hare("boing"), put);
    EXPECT_TRUE(child.until([&] { return hare("pop") > 0; }, 3)) << "the dance's steps";
    // The back key has to lead from the finished game to the menu scene.
    e->input().keyDown(Key::Back);
    ASSERT_TRUE(child.until([&] { return e->activeSceneName() == "glavnaya"; }, 2));
}

// The parameter is the language name handed to the engine.
INSTANTIATE_TEST_SUITE_P(BothLanguages, BorshPlaythrough, ::testing::Values("Russian", "English"));
