#pragma once

#include <QElapsedTimer>

namespace tonquill {

// Lets the window repaint and react during a long piece of work. It hands
// control to the event loop by time, not per step, so that yielding stays a
// small part of the work however many small steps there are.
class EventPump {
public:
    // 8 ms and the longest step between two calls keep the window reacting
    // within a frame (16 ms).
    explicit EventPump(int intervalMs = 8);

    // Processes pending events when the interval has passed since the last time.
    void maybeYield();

private:
    QElapsedTimer m_sinceYield;
    int m_intervalMs;
};

} // namespace tonquill
