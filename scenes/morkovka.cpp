// The carrot puzzle: a garden, a wooden board with the carrot's outline cut into four
// numbered places, the four pieces lying beside it with their numbers, and the hare waiting
// for its carrot. The pictures are in art/morkovka.
#include <string>
#include <vector>

#include "app/screen_fit.h"
#include "art/draw.h"
#include "art/morkovka.h"
#include "games/morkovka/morkovka.h"
#include "kit/game_kit.h"
#include "kit/number_badge.h"
#include "platform/animator.h"
#include "platform/assets.h"
#include "platform/physics.h"
#include "scenes/builders.h"
#include "cast/cast.h"
#include "scenes/common.h"

using namespace eng;
using namespace art::morkovka;

namespace scenes {
namespace {

const Vec2 kCarrot{-2.4f, -0.35f};  // the carrot's origin on the board
const Vec2 kHare{-6.6f, -4.35f};
const float kHareHeight = 3.7f;
// Where the pieces wait, in an order the scene draws afresh each time.
const Vec2 kSlots[kPieces] = {{2.0f, 1.8f}, {5.4f, 1.8f}, {2.0f, -2.4f}, {5.4f, -2.4f}};
const int kPieceOrder = 10;
const float kBadge = 0.85f;
const unsigned kColours[kPieces] = {0xe63946, 0x3a86ff, 0x06a77d, 0x8338ec};

// The box around points, grown by `margin`, as a collider's size and offset.
void fitBox(BoxCollider2D& box, const std::vector<Vec2>& pts, Vec2 origin, float margin) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (Vec2 p : pts) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    box.size = {x1 - x0 + 2 * margin, y1 - y0 + 2 * margin};
    box.offset = {(x0 + x1) / 2 - origin.x, (y0 + y1) / 2 - origin.y};
}

}  // namespace

void buildMorkovka(Scene& s) {
    Engine& e = s.engine();
    addCamera(s, {0, 0, -10}, Color::hex(0x8fd3f7));
    addMusic(s);
    const Vec2 fonSize{24, 10.4f};
    coverView(addPicture(s, "Fon", background(fonSize), {0, 0, 0}, -100), fonSize);
    addHomeButton(s);

    // The garden as one group, smaller on a narrow screen.
    Object* sad = s.CreateObject("Sad");
    sad->AddComponent<SafeAreaFit>()->content = {kHare.x - 1.2f, -4.8f, kSlots[1].x + 1.6f - kHare.x + 1.2f, 9.6f};
    Transform* g = &sad->transform();

    // The hare cheers with its big hop.
    Object* hare = cast::spawn(s, cast::zayac(), {kHare.x, kHare.y, 0}, kHareHeight, g);
    auto* krolik = hare->GetComponent<Animator>();
    krolik->addTransition("yee", "pryg");

    addSprite(s, "Doska", board(), {kCarrot.x, 0.05f, 0}, 2, g);
    Object* carrot = s.CreateObject("Morkovka", g);
    carrot->transform().setLocalPosition({kCarrot.x, kCarrot.y, 0});
    auto* ten = addSprite(s, "Ten", outline(), {0, 0, 0}, 3, &carrot->transform())->GetComponent<SpriteRenderer>();
    auto* celaya = addSprite(s, "Celaya", whole(), {0, 0, 0}, 30, &carrot->transform())->GetComponent<SpriteRenderer>();
    celaya->color.a = 0;

    std::vector<Color> colours;
    for (unsigned c : kColours) colours.push_back(Color::hex(c));
    ClipPtr snap = e.assets().sound("snap"), yee = e.assets().sound("yee"), back = e.assets().sound("boing");

    // The four places on the board, each with its number in its piece's colour.
    for (int n = 1; n <= kPieces; ++n) {
        Vec2 mid = pieceMiddle(n);
        Object* mesto = s.CreateObject("Mesto" + std::to_string(n), &carrot->transform());
        mesto->transform().setLocalPosition({mid.x, mid.y, 0});
        float y0, y1;
        pieceSpan(n, y0, y1);
        if (n == 1) y1 += kLeaves;
        if (n == kPieces) y0 -= 0.3f;
        fitBox(*mesto->AddComponent<BoxCollider2D>(), {{-kHalfTop - 0.4f, y0}, {kHalfTop + 0.4f, y1}}, mid, 0);
        mesto->AddComponent<AudioSource>()->clip = snap;
        auto* d = mesto->AddComponent<Drop_morkov>();
        d->nomerPuzzle = n;
        d->ten = ten;
        d->morkov = celaya;
        d->yeeclip = yee;
        d->krolikAnim = krolik;
        auto* label = addLabel(s, "Cifra", std::to_string(n), {0, n == kPieces ? 0.1f : 0, 0}, 1.2f, colours[size_t(n - 1)],
                               4, &mesto->transform())
                          ->GetComponent<TextLabel>();
        label->outlineColor = Color::white();
        label->outlineWidth = 0.07f;
    }

    // The pieces beside the board, each with its number on a badge.
    std::vector<Vec2> slots(std::begin(kSlots), std::end(kSlots));
    MSSystemExtenstions::Shuffle(slots);
    for (int n = 1; n <= kPieces; ++n) {
        Vec2 at = slots[size_t(n - 1)];
        Object* p = addSprite(s, "Kusok" + std::to_string(n), piece(n), {at.x, at.y, 0}, kPieceOrder, g);
        std::vector<Vec2> shape = pieceOutline(n);
        if (n == 1) shape.push_back({0, kTop + kLeaves});
        fitBox(*p->AddComponent<BoxCollider2D>(), shape, pieceMiddle(n), 0.1f);
        p->AddComponent<AudioSource>()->clip = back;
        p->AddComponent<drag_morkov>()->nomerPuzzle = n;
        p->AddComponent<DragHomeOnParent>();
        Badge znak = addBadge(s, "Znachok", kBadge, {0, 0, 0}, kPieceOrder + 2, &p->transform());
        auto* nb = znak.object->AddComponent<NumberBadge>();
        nb->number = [n] { return n; };
        nb->massivCvetov = colours;
        nb->ring = znak.ring;
        nb->disc = znak.disc;
        nb->digits = znak.digits;
        nb->over = p->GetComponent<SpriteRenderer>();
    }
}

}  // namespace scenes
