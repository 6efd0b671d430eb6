// The menu's animals (cast/glavnaya_zveri) with their components, and the wiring of the
// sparrow, the pear and the fox.
#include "scenes/glavnaya_zveri.h"

#include "app/glavnaya_zveri.h"
#include "art/glavnaya_zveri.h"
#include "art/picture.h"
#include "cast/cast.h"
#include "platform/anim_clip.h"
#include "platform/animator.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/tween.h"
#include "scenes/common.h"

using namespace eng;
namespace zveri = art::glavnaya;

namespace scenes {
namespace {

// The scene's wiring of a tap on the sparrow (or its pear): the sparrow chirps, flaps and
// leans, its collider goes off, the pear's body falls, and the sparrow waits for its pear.
class VorobeyTap : public Component {
public:
    // Shared by two of these components, one on the bird and one on the pear's tap area, so both
    // taps lead to the same sparrow.
    Glavnay_Vorobey* vorobey = nullptr;
    VorobeyTap() { answerPointer(kPointerClick); }
    void OnPointerClick(const PointerEvent&) override {
        // The bird's collider also serves as the "pear is hanging" flag. Once a tap switches it
        // off, a tap on either place is dropped here, so the pear cannot be released twice.
        if (!vorobey || !vorobey->bc2d || !vorobey->bc2d->enabled()) return;
        vorobey->NajaliNaPtichku();
        vorobey->bc2d->setEnabled(false);
        // Until now the pear was kinematic and gravity did not move it; as a dynamic body it
        // starts to fall.
        if (vorobey->rb2d) vorobey->rb2d->setBodyType(BodyType::Dynamic);
        Object& bird = vorobey->object();
        if (auto* a = bird.GetComponent<AudioSource>()) a->Play();
        if (auto* anim = bird.GetComponent<Animator>()) anim->SetTrigger("on");
        // The lean turns the bird's root, while the clip moves only the body and the parts under
        // it, so the tween and the animator do not overwrite each other. Nothing here turns the
        // bird back.
        DOLocalRotate(bird.transform(), {0, 0, 14}, 0.25f).SetEase(Ease::OutQuad);
    }
};

// The bear and the owl: a tap plays their one clip and pops their sound.
template <class Reacting>
Object* withPopOnTap(Object* root) {
    auto* c = root->AddComponent<Reacting>();
    c->popAus = root->GetComponent<AudioSource>();
    c->trigger = "";
    return root;
}

}  // namespace

Object* addGlavnayaMedved(Scene& s, Vec3 at, float height) {
    return withPopOnTap<Glavnaya_Medved>(cast::spawn(s, cast::menuMedved(), at, height));
}

Object* addGlavnayaSova(Scene& s, Vec3 at, float height) {
    return withPopOnTap<Glavnaya_Sova>(cast::spawn(s, cast::menuSova(), at, height));
}

Object* addGlavnayaEj(Scene& s, Vec3 at, float height) {
    Object* ej = cast::spawn(s, cast::menuEj(), at, height);
    ej->AddComponent<glabnaya_ej>();
    return ej;
}

Object* addGlavnayaKoza(Scene& s, Vec3 at, float height) {
    Object* goat = cast::spawn(s, cast::menuKoza(), at, height);
    auto* c = goat->AddComponent<glabnaya_koza>();
    c->kapusta = FindChildPath(*goat, "body/lruka/kapusta")->GetComponent<SpriteRenderer>();
    c->lruka = FindChildPath(*goat, "body/lruka")->GetComponent<SpriteRenderer>();
    return goat;
}

Object* addGlavnayaLisa(Scene& s, Vec3 at, float height) {
    Object* fox = cast::spawn(s, cast::menuLisa(), at, height);
    fox->AddComponent<Glavnaya_Lisa>()->lisaAnim = fox->GetComponent<Animator>();
    return fox;
}

Object* addGlavnayaGrusha(Scene& s, Vec3 foot, Glavnaya_Lisa* lisa, float x0, float x1) {
    Object* tree = addSprite(s, "Grushevoe derevo", zveri::pearTree(), foot, 1);
    Object* ground = s.CreateObject("Zemlya");
    ground->transform().setPosition({(x0 + x1) / 2, foot.y - 0.1f, 0});
    auto* groundBox = ground->AddComponent<BoxCollider2D>();
    groundBox->size = {x1 - x0, 0.2f};
    groundBox->friction = 0.9f;

    Vec3 perch{foot.x + zveri::kTreeBranch.x, foot.y + zveri::kTreeBranch.y, 0};
    Object* bird = cast::spawn(s, cast::menuVorobey(), perch, 1.2f);

    // The pear hangs in a finger-sized tap area of its own, which stays on the branch when it
    // falls (a tap there then does nothing until the pear is back).
    const float pear = 0.55f;
    Object* mesto = s.CreateObject("GrushaMesto");
    mesto->transform().setPosition({foot.x + zveri::kTreeStalk.x, foot.y + zveri::kTreeStalk.y - pear / 2, 0});
    auto* area = mesto->AddComponent<BoxCollider2D>();
    area->size = {1, 1};
    area->isTrigger = true;  // the pear falls out of it freely
    Object* grusha = addSprite(s, "Grusha", art::picture("pear", pear), {0, 0, 0}, 9, &mesto->transform());
    grusha->tag = "Grusha";
    auto* body = grusha->AddComponent<Rigidbody2D>();
    body->bodyType = BodyType::Kinematic;
    body->mass = 0.3f;
    body->drag = 0.4f;
    body->angularDrag = 3;
    auto* round = grusha->AddComponent<CircleCollider2D>();
    round->radius = pear * 0.38f;
    round->offset = {0, -pear * 0.08f};
    round->bounciness = 0.45f;
    round->friction = 0.8f;

    auto* vorobey = bird->AddComponent<Glavnay_Vorobey>();
    vorobey->grusha = &grusha->transform();
    vorobey->lisa = lisa;
    bird->AddComponent<VorobeyTap>()->vorobey = vorobey;
    mesto->AddComponent<VorobeyTap>()->vorobey = vorobey;
    return tree;
}

}  // namespace scenes
