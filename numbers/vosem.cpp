/*
 * Connects scene eight to the shared counting and lets a finger knock cherries loose. Awake copies
 * the scene's own references into the fields that SchetController reads, so it must run before the
 * first tap. Vosem_Palec moves its object under the pointer, and Vosem_Vishnya frees a cherry that
 * enters its trigger.
 */
#include "numbers/vosem.h"

#include "app/screen_fit.h"
#include "platform/camera.h"
#include "platform/engine.h"

using namespace eng;

namespace {
const Vec3 kDaleko{0, -1000, 0};  // where the finger waits, far from every picture
}  // namespace

void VosemController::Awake() {
    tochki = {movePos1};
    SetObjects(mesta, massivMest);
    geroyAnim = enotAnim;
    schetText = cifratext;
}

void Vosem_Vishnya::OnTriggerEnter2D(Collider2D& other) {
    Object& vishnya = other.object();
    if (vishnya.tag != "Vishnya") return;
    if (Rigidbody2D* body = other.attachedRigidbody()) body->setBodyType(BodyType::Dynamic);
    // Off the tree, it keeps the scale of the scene around it.
    vishnya.transform().setParent(contentGroupOf(vishnya), true);
    if (ptichki) ptichki->NajaliPtichek();
}

void Vosem_Palec::Start() { park(); }

void Vosem_Palec::park() { transform().setPosition(kDaleko); }

void Vosem_Palec::Update() {
    Input& in = engine().input();
    Camera* cam = engine().mainCamera();
    if (cam && (in.pointerHeld() || in.pointerWentDown())) {
        Vec3 at = cam->ScreenToWorldPoint({in.pointerPosition().x, in.pointerPosition().y, 0});
        transform().setPosition({at.x, at.y, 0});
        // Renewed while the finger is down; -1 means already parked. A last touch at 5.0 s parks
        // the object on the first update after 5.1 s.
        lastDown_ = engine().time();
    } else if (lastDown_ >= 0 && engine().time() - lastDown_ > kPosle) {
        lastDown_ = -1;
        park();
    }
}
