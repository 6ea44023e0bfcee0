#pragma once

#include <QString>

#include <filesystem>

namespace tonquill {

// The output file as it was before the encoder ran, so a failed run removes
// what it wrote and nothing else: an untouched older file stays.
class OutputSnapshot {
public:
    explicit OutputSnapshot(const QString& path);

    [[nodiscard]] bool changed() const;
    // Removes the file if this run created or rewrote it.
    void discardWhatWasWritten() const;

private:
    struct State {
        bool exists = false;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified{};
        bool operator==(const State&) const = default;
    };
    [[nodiscard]] State read() const;

    std::filesystem::path m_path;
    State m_before;
};

} // namespace tonquill
