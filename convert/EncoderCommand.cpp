/*
 * Builds the argument lists that start the encoder directly or through the guard, with each path
 * passed through ExtendedLengthPath for the given style.
 */
#include "convert/EncoderCommand.h"

#include "sys/PathHelpers.h"

using namespace Qt::StringLiterals;

namespace tonquill {

QStringList EncoderArguments(const QString& input, const QString& output, PathStyle style)
{
    return {u"-h"_s, ProtectLeadingDash(ExtendedLengthPath(input, style), style),
            ProtectLeadingDash(ExtendedLengthPath(output, style), style)};
}

ProcessCommand EncoderCommand(const QString& encoderPath, const QStringList& arguments)
{
    return {encoderPath, arguments, {}};
}

ProcessCommand GuardedCommand(const QString& guardPath, const ProcessCommand& encoder, const QString& input,
                              const QString& output, const QByteArray& tag, PathStyle style)
{
    // The tag itself goes in the command's third field; the flag is passed only when there is a
    // tag.
    const QStringList tagged = tag.isEmpty() ? QStringList() : QStringList{u"--tag"_s};
    return {guardPath,
            tagged +
                QStringList{ExtendedLengthPath(input, style), ExtendedLengthPath(output, style),
                            encoder.program} +
                encoder.arguments,
            tag};
}

QString ProtectLeadingDash(const QString& path, PathStyle style)
{
    if (!path.startsWith(u'-'))
        return path;
    // With '/' as the separator, "-take.wav" becomes "./-take.wav", which names the same file.
    return u'.' + QString(Separator(style)) + path;
}

} // namespace tonquill
