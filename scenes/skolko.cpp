// Stand-in for the how-many scene.
#include "scenes/catalogue.h"
#include "scenes/common.h"
namespace scenes {
void buildSkolko(eng::Scene& s) { addCamera(s); addMusic(s); }
}  // namespace scenes
