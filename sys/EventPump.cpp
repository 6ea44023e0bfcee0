/*
 * Lets a long loop process pending Qt events at most once per interval.
 */
#include "sys/EventPump.h"

#include <QCoreApplication>

namespace tonquill {

EventPump::EventPump(int intervalMs)
    : m_intervalMs(intervalMs)
{
    m_sinceYield.start();
}

void EventPump::maybeYield()
{
    if (m_sinceYield.elapsed() < m_intervalMs)
        return;
    QCoreApplication::processEvents();
    // The interval counts from after processing, so time spent handling events is not counted.
    m_sinceYield.restart();
}

} // namespace tonquill
