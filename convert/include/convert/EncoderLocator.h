#pragma once

#include <QString>
#include <QStringList>

namespace tonquill {

struct EncoderLookup {
    QString path;         // empty when no encoder was found
    QStringList searched; // where it was looked for, for the message
};

[[nodiscard]] QString EncoderFileName();

// The encoder beside the program first, then on PATH.
[[nodiscard]] EncoderLookup FindEncoder(const QString& applicationDir);

// The program that runs each encode and sees it to its end; it belongs to
// Tonquill and is looked for beside the program only. Empty when missing.
[[nodiscard]] QString GuardFileName();
[[nodiscard]] QString FindGuard(const QString& applicationDir);

} // namespace tonquill
