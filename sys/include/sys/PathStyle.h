#pragma once

#include <QChar>
#include <QtGlobal>

namespace tonquill {

// The path rules are plain text rules; the style says which separator they mean.
enum class PathStyle { Windows, Posix };

#if defined(Q_OS_WIN)
inline constexpr PathStyle NativePathStyle = PathStyle::Windows;
#else
inline constexpr PathStyle NativePathStyle = PathStyle::Posix;
#endif

[[nodiscard]] constexpr QChar Separator(PathStyle style)
{
    return style == PathStyle::Windows ? QChar(u'\\') : QChar(u'/');
}

[[nodiscard]] constexpr Qt::CaseSensitivity FileNameCase(PathStyle style)
{
    return style == PathStyle::Windows ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

} // namespace tonquill
