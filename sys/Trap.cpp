#include "sys/Trap.h"

#include "sys/Failure.h"

namespace tonquill {

void Trap::fail(const std::exception& error)
{
    ++m_failures;
    m_lastFailedLabel = m_lastLabel;
    const auto* failure = dynamic_cast<const Failure*>(&error);
    // A failure while reporting is not trapped again; it must not escape either.
    try {
        if (failure)
            m_report(m_procedureId, m_lastLabel, failure->description(), failure->details());
        else
            m_report(m_procedureId, m_lastLabel, QString::fromLocal8Bit(error.what()), {});
    } catch (...) {
    }
}

} // namespace tonquill
