/*
 * Steps through a list of animation triggers, one per tap.
 */
#include "numbers/odin.h"

void Odin_zayac::NajaliZayca() {
    if (animTrigers.empty()) return;
    // tekAnim is public, so a value outside the list restarts at 0 instead of indexing past the
    // end.
    if (tekAnim < 0 || tekAnim >= int(animTrigers.size())) tekAnim = 0;
    if (!anim) anim = GetComponent<eng::Animator>();
    if (anim) anim->SetTrigger(animTrigers[size_t(tekAnim)]);
    ++tekAnim;
    if (tekAnim >= int(animTrigers.size())) tekAnim = 0;
}
