// The engine's usage analytics, performance reporting and device statistics, as switches.
// This engine has none of these services: it collects and sends nothing, whatever the
// switches say. They are here so that the start-up step can say what the game wants, and a
// backend that ever brings such a service (a store's library on a phone) must read them before
// it starts one. Process-wide, main thread only; their defaults are an engine's usual ones.
#pragma once

namespace eng {

struct Analytics {
    static inline bool initializeOnStartup = true;  // the service starts with the app
    static inline bool enabled = true;
    static inline bool limitUserTracking = false;
    static inline bool deviceStatsEnabled = true;   // the collection of device statistics
};

struct PerformanceReporting {
    static inline bool enabled = true;
};

}  // namespace eng
