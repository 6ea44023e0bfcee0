#pragma once

#include <QtGlobal>

#include <exception>
#include <utility>

namespace tonquill {

// Start-up, the hover pointer and the list's own handlers have no trap: a
// step that fails is left out and the program goes on. It is still said on
// the terminal, so a user who starts Tonquill from one can see why.
template <typename Step> void SkipOnFailure(const char* what, Step&& step)
{
    try {
        std::forward<Step>(step)();
    } catch (const std::exception& error) {
        qWarning("Tonquill: %s was skipped: %s", what, error.what());
    } catch (...) {
        qWarning("Tonquill: %s was skipped after an unknown error", what);
    }
}

} // namespace tonquill
