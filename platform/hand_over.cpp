/*
 * Passes callables from whichever threads post them to the thread that calls runPending, through
 * one vector guarded by a mutex; closing drops them.
 */
#include "platform/hand_over.h"

namespace eng {

void HandOverQueue::post(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard<std::mutex> lock(m_);
    if (!closed_) posted_.push_back(std::move(fn));
}

void HandOverQueue::runPending() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard<std::mutex> lock(m_);
        due.swap(posted_);
    }
    // Runs with the mutex released, so a callable may itself post without deadlock.
    for (auto& fn : due) fn();
}

void HandOverQueue::close() {
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(m_);
        closed_ = true;
        dropped.swap(posted_);
    }
}

bool HandOverQueue::pending() const {
    std::lock_guard<std::mutex> lock(m_);
    return !posted_.empty();
}

}  // namespace eng
