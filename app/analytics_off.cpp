#include "app/analytics_off.h"

#include <cstdio>

#include "platform/engine.h"

bool AnalyticsOFF::ran = false;

void AnalyticsOFF::OnBeforeSceneLoadRuntimeMethod() {
    if (eng::Engine::hasCurrent() && eng::engine().verbose) std::fprintf(stderr, "Before first Scene loaded\n");
    ran = true;
}
