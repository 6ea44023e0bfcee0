#pragma once

#include <QString>

#include <stdexcept>

namespace tonquill {

// Error numbers the handlers and their reports rely on.
namespace errors {
inline constexpr int InvalidArgument = 5;
inline constexpr int Overflow = 6;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int FileNotFound = 53;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccess = 75;
} // namespace errors

// A failed step: what a guarded handler reports and then steps over.
class Failure : public std::runtime_error {
public:
    // details: the whole of what description shortens, offered behind the
    // report's "Show Details..."; empty when the description says it all.
    Failure(int number, const QString& description, const QString& details = {})
        : std::runtime_error(description.toStdString())
        , m_number(number)
        , m_description(description)
        , m_details(details)
    {
    }

    [[nodiscard]] int number() const { return m_number; }
    [[nodiscard]] const QString& description() const { return m_description; }
    [[nodiscard]] const QString& details() const { return m_details; }

private:
    int m_number;
    QString m_description;
    QString m_details;
};

} // namespace tonquill
