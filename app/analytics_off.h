// The start-up step, run once before the first scene. The desktop build has no usage
// analytics or performance reporting, so there is nothing to switch off; the step only
// writes its one line.
#pragma once

struct AnalyticsOFF {
    static void OnBeforeSceneLoadRuntimeMethod();
    static bool ran;  // for tests: the step ran in this process
};
