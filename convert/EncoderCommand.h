#pragma once

#include "sys/PathStyle.h"

#include <QStringList>

namespace tonquill {

// What is shown and compared (text) and what is started (program, arguments).
// The process is started from the list, so no file name can become an option.
struct ProcessCommand {
    QString text;
    QString program;
    QStringList arguments;
};

// Two spaces, -h, then both paths quoted: the encoder's arguments as text.
[[nodiscard]] QString EncoderArguments(const QString& input, const QString& output);

[[nodiscard]] ProcessCommand EncoderCommand(const QString& encoderPath, const QString& arguments,
                                            const QString& input, const QString& output,
                                            PathStyle style = NativePathStyle);

// The encoder's command as the guard takes it: guard WAV MP3 ENCODER ARGUMENTS.
// The encoder still gets its arguments unchanged; the text stays the encoder's.
[[nodiscard]] ProcessCommand GuardedCommand(const QString& guardPath, const ProcessCommand& encoder,
                                            const QString& input, const QString& output);

// The encoder reads "-name" as an option and "-" as standard input; a relative
// path that starts with a dash is handed over as "./-name" instead.
[[nodiscard]] QString ProtectLeadingDash(const QString& path, PathStyle style = NativePathStyle);

} // namespace tonquill
