#pragma once

#include <QBasicTimer>
#include <QObject>

#include <chrono>
#include <functional>

namespace tarlow {

// A periodic call on the event thread. It starts out disabled. It keeps its rhythm after a tick
// that is less than an interval late, and drops the ticks that it has missed altogether.
class Timer : public QObject {
public:
    explicit Timer(std::chrono::milliseconds interval);

    void on_tick(std::function<void()> handler);
    void enable();
    void disable();
    bool is_enabled() const;

    // One interval has passed. Tests call this to be in charge of time.
    void tick();

private:
    void timerEvent(QTimerEvent* event) override;

    std::chrono::milliseconds interval_;
    std::function<void()> handler_;
    QBasicTimer timer_;
};

} // namespace tarlow
