#include "convert/EncoderCommand.h"

using namespace Qt::StringLiterals;

namespace tonquill {

QStringList EncoderArguments(const QString& input, const QString& output, PathStyle style)
{
    return {u"-h"_s, ProtectLeadingDash(input, style), ProtectLeadingDash(output, style)};
}

ProcessCommand EncoderCommand(const QString& encoderPath, const QStringList& arguments)
{
    return {encoderPath, arguments, {}};
}

ProcessCommand GuardedCommand(const QString& guardPath, const ProcessCommand& encoder, const QString& input,
                              const QString& output, const QByteArray& tag)
{
    const QStringList tagged = tag.isEmpty() ? QStringList() : QStringList{u"--tag"_s};
    return {guardPath, tagged + QStringList{input, output, encoder.program} + encoder.arguments, tag};
}

QString ProtectLeadingDash(const QString& path, PathStyle style)
{
    if (!path.startsWith(u'-'))
        return path;
    return u'.' + QString(Separator(style)) + path;
}

} // namespace tonquill
