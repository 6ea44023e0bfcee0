#pragma once

#include "encode/EncodeVerdict.h"
#include "convert/RunAndWait.h"

#include <QString>

namespace tonquill {

// Less free space than this is no room for an MP3 worth having.
inline constexpr qint64 FullDiskBytes = 256 * 1024;

// The encoder's last words without its progress figures and terminal codes:
// the last line that is a message, or the empty text.
[[nodiscard]] QString LastEncoderMessage(const QString& output);

// Why an encode did not give its MP3, as a plain sentence for the final
// report. encoderText is what the encoder printed; output the MP3's path.
[[nodiscard]] QString DescribeFailure(const EncodeVerdict& verdict, const QString& encoderText,
                                      const QString& output);

// Why a run of the guard itself ended without a verdict.
[[nodiscard]] QString DescribeGuardFailure(const RunOutcome& outcome);

} // namespace tonquill
