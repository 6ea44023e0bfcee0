#include "sys/Trap.h"

#include "sys/Failure.h"

using namespace Qt::StringLiterals;

namespace tonquill {

void Trap::fail(const std::exception& error)
{
    ++m_failures;
    m_lastFailedLabel = m_lastLabel;
    const auto* failure = dynamic_cast<const Failure*>(&error);
    const QString description = failure ? failure->description() : QString::fromLocal8Bit(error.what());
    // A failure while reporting is not trapped again; it must not escape either.
    try {
        m_report(m_procedureId, m_lastLabel, description);
    } catch (...) {
    }
}

void Trap::fail()
{
    ++m_failures;
    m_lastFailedLabel = m_lastLabel;
    try {
        m_report(m_procedureId, m_lastLabel, u"Unknown error"_s);
    } catch (...) {
    }
}

} // namespace tonquill
