/*
 * Sets the engine's static analytics switches, then ran; the verbose flag is read only after
 * hasCurrent, so the step can also run with no current engine.
 */
#include "app/analytics_off.h"

#include <cstdio>

#include "platform/analytics.h"
#include "platform/engine.h"

using namespace eng;

bool AnalyticsOFF::ran = false;

void AnalyticsOFF::OnBeforeSceneLoadRuntimeMethod() {
    if (Engine::hasCurrent() && engine().verbose) std::fprintf(stderr, "Before first Scene loaded\n");
    Analytics::initializeOnStartup = false;
    Analytics::enabled = false;
    PerformanceReporting::enabled = false;
    Analytics::limitUserTracking = true;
    Analytics::deviceStatsEnabled = false;
    ran = true;
}
