#pragma once

#include "convert/RunAndWait.h"

#include <QString>

#include <optional>

namespace tonquill {

// Less free space than this is no room for an MP3 worth having.
inline constexpr qint64 FullDiskBytes = 256 * 1024;

// The encoder's last words without its progress figures and terminal codes:
// the last line that is a message, or the empty text.
[[nodiscard]] QString LastEncoderMessage(const QString& output);

// Why a run that produced no MP3 failed, as a plain sentence for the final
// report. freeBytes is the free space of the output folder's file system,
// read before anything the run wrote was removed.
[[nodiscard]] QString DescribeEncoderFailure(const RunOutcome& outcome, std::optional<qint64> freeBytes);

} // namespace tonquill
