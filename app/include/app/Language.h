#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace tonquill {

// The language of the user's desktop that Tonquill speaks: the first of
// uiLanguages ("de-DE", "pt-BR", "en-US" ...) that it has a translation
// for, by its full name or its language alone; empty for English, which
// is Tonquill's own, and when none fits. An English ahead of another
// language keeps Tonquill English.
[[nodiscard]] QString PickLanguage(const QStringList& uiLanguages, const QStringList& available);

// Loads Tonquill's words and Qt's own (its dialogs' buttons) in the desktop's
// language from the translations folder beside the program (Qt's from the
// system's where Qt is the system's); returns the language, empty for English.
QString InstallTranslations(QCoreApplication& application, const QString& applicationDir);

} // namespace tonquill
