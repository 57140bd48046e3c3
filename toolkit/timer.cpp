#include "toolkit/timer.h"

#include <utility>

namespace tarlow {

Timer::Timer(std::chrono::milliseconds interval) : interval_(interval) {}

void Timer::on_tick(std::function<void()> handler) {
    handler_ = std::move(handler);
}

// A running timer keeps its rhythm. Most spins last under a second, so a fresh interval at each
// START would swallow most ticks of the game clock.
void Timer::enable() {
    if (!is_enabled())
        timer_.start(static_cast<int>(interval_.count()), Qt::PreciseTimer, this);
}

void Timer::disable() {
    timer_.stop();
}

bool Timer::is_enabled() const {
    return timer_.isActive();
}

void Timer::tick() {
    if (is_enabled())
        handler_();
}

void Timer::timerEvent(QTimerEvent* /*event*/) {
    tick();
}

} // namespace tarlow
