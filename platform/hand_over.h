// Work handed to the engine's main thread from another thread (a device dialog's button runs
// on the device's UI thread): posted from any thread, run by the main thread at the start of
// its next frame, in the order it was posted.
//
//   auto rate = engine().handOver([menu] { if (menu) menu->NajaliOcenitAndroid(); });
//   // rate() may now be called on any thread; the lambda runs on the main thread.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class HandOverQueue {
public:
    // Any thread. Dropped once the queue is closed.
    void post(std::function<void()> fn);
    // Main thread: runs what was posted before the call; what those post waits for the next.
    void runPending();
    // Main thread, when the engine ends: drops what is pending and everything posted later.
    void close();
    bool pending() const;

private:
    mutable std::mutex m_;
    std::vector<std::function<void()>> posted_;
    bool closed_ = false;
};

}  // namespace eng
