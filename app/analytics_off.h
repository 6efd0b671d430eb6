// The start-up step, run once before the first scene: the engine's usage analytics,
// performance reporting and device statistics switched off (platform/analytics.h), after one
// line in the debug log (stderr with --verbose).
#pragma once

struct AnalyticsOFF {
    static void OnBeforeSceneLoadRuntimeMethod();
    static bool ran;  // for tests: the step ran in this process
};
