#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

namespace tonquill {

// The common trap of the button handlers. Each guarded step runs through it;
// a failure is reported with the step's label and the handler goes on with
// its next step, so the call site stays a plain list of labelled steps.
class Trap {
public:
    // details: what the description shortens, for "Show Details..."; mostly empty.
    using Report = std::function<void(const QString& procedureId, int label, const QString& description,
                                      const QString& details)>;

    Trap(Report report, QString procedureId)
        : m_report(std::move(report))
        , m_procedureId(std::move(procedureId))
    {
    }

    // A step that does something. False when it failed (and was reported).
    template <typename Body> bool step(int label, Body&& body)
    {
        m_lastLabel = label;
        try {
            std::forward<Body>(body)();
            return true;
        } catch (const std::exception& error) {
            fail(error);
        } catch (...) {
            fail(std::runtime_error("Unknown error"));
        }
        return false;
    }

    // A step that computes a value: on failure the target keeps what it had.
    template <typename T, typename Compute> bool assign(int label, T& target, Compute&& compute)
    {
        return step(label, [&] { target = std::forward<Compute>(compute)(); });
    }

    // A condition: a test that fails counts as held, so its branch runs.
    template <typename Condition> bool test(int label, Condition&& condition)
    {
        bool held = true;
        step(label, [&] { held = std::forward<Condition>(condition)(); });
        return held;
    }

    [[nodiscard]] int failures() const { return m_failures; }
    [[nodiscard]] int lastFailedLabel() const { return m_lastFailedLabel; }

private:
    void fail(const std::exception& error);

    Report m_report;
    QString m_procedureId;
    int m_lastLabel = 0;
    int m_failures = 0;
    int m_lastFailedLabel = 0;
};

} // namespace tonquill
