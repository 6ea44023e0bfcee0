#include "sys/Trap.h"

#include "sys/Failure.h"

namespace tonquill {

QString Trap::describe(const std::exception& error)
{
    const auto* failure = dynamic_cast<const Failure*>(&error);
    return failure ? failure->description() : QString::fromLocal8Bit(error.what());
}

void Trap::fail(const QString& description)
{
    ++m_failures;
    m_lastFailedLabel = m_lastLabel;
    // A failure while reporting is not trapped again; it must not escape either.
    try {
        m_report(m_procedureId, m_lastLabel, description);
    } catch (...) {
    }
}

} // namespace tonquill
