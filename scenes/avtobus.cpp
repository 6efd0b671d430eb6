// Stand-in for the bus scene.
#include "scenes/catalogue.h"
#include "scenes/common.h"
namespace scenes {
void buildAvtobus(eng::Scene& s) { addCamera(s); addMusic(s); }
}  // namespace scenes
