#pragma once

#include <QElapsedTimer>

namespace tonquill {

// Lets the window repaint and react during a long piece of work. It hands
// control to the event loop by time, not per step, so that yielding stays a
// small part of the work however many small steps there are.
class EventPump {
public:
    // 6 ms, the longest step between two calls and the yield itself (up to
    // 4 ms once 100,000 items are listed) keep the window reacting within a
    // frame (16 ms).
    explicit EventPump(int intervalMs = 6);

    // Processes pending events when the interval has passed since the last time.
    void maybeYield();

private:
    QElapsedTimer m_sinceYield;
    int m_intervalMs;
};

} // namespace tonquill
