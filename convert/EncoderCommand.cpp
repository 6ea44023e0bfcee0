#include "convert/EncoderCommand.h"

using namespace Qt::StringLiterals;

namespace tonquill {

QString EncoderArguments(const QString& input, const QString& output)
{
    return u"  -h \""_s + input + u"\" \""_s + output + u'"';
}

ProcessCommand EncoderCommand(const QString& encoderPath, const QString& arguments, const QString& input,
                              const QString& output, PathStyle style)
{
    return {encoderPath + arguments,
            encoderPath,
            {u"-h"_s, ProtectLeadingDash(input, style), ProtectLeadingDash(output, style)}};
}

ProcessCommand GuardedCommand(const QString& guardPath, const ProcessCommand& encoder, const QString& input,
                              const QString& output)
{
    return {encoder.text, guardPath, QStringList{input, output, encoder.program} + encoder.arguments};
}

QString ProtectLeadingDash(const QString& path, PathStyle style)
{
    if (!path.startsWith(u'-'))
        return path;
    return u'.' + QString(Separator(style)) + path;
}

} // namespace tonquill
