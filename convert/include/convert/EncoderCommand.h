#pragma once

#include "sys/PathStyle.h"

#include <QStringList>

namespace tonquill {

// What is started: a program and its arguments, handed over as a list, so no
// file name can become an option or be split at a blank.
struct ProcessCommand {
    QString program;
    QStringList arguments;
    QByteArray input; // what it reads on its standard input; nothing when empty
};

// The encoder's arguments: -h, the input and the output, on Windows in the
// extended-length form that takes paths past 260 characters.
[[nodiscard]] QStringList EncoderArguments(const QString& input, const QString& output,
                                           PathStyle style = NativePathStyle);

[[nodiscard]] ProcessCommand EncoderCommand(const QString& encoderPath, const QStringList& arguments);

// The encoder's command as the guard takes it: guard [--tag] WAV MP3 ENCODER
// ARGUMENTS, with --tag and the MP3's tag on its standard input when there is
// one, the WAV and the MP3 as the system takes them (see EncoderArguments).
// The encoder still gets its arguments unchanged.
[[nodiscard]] ProcessCommand GuardedCommand(const QString& guardPath, const ProcessCommand& encoder,
                                            const QString& input, const QString& output,
                                            const QByteArray& tag = {}, PathStyle style = NativePathStyle);

// The encoder reads "-name" as an option and "-" as standard input; a relative
// path that starts with a dash is handed over as "./-name" instead.
[[nodiscard]] QString ProtectLeadingDash(const QString& path, PathStyle style = NativePathStyle);

} // namespace tonquill
