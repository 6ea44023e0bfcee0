#pragma once

#include "sys/Desktop.h"

#include <QSettings>

#include <memory>

namespace tonquill {

// Where Tonquill keeps its own settings: the maker's application key (the
// file Marlowick.ini) and the program's section in it.
inline const QString TonquillAppKey = QStringLiteral("Marlowick");
inline const QString TonquillSection = QStringLiteral("Tonquill");

// Per-user text values addressed by application key, section and key: the
// file "<application key>.ini" in the user's configuration folder, a group per
// section; on Windows the registry key "<folder>\<application key>\<section>"
// (the folder HKEY_CURRENT_USER\Software), as Windows programs keep them. Nothing is cached; every read goes to the file and every write is
// synced at once. A store that cannot be read or written is told to the user
// once per run and the program goes on.
class SettingsStore {
public:
    SettingsStore(QString configFolder, Desktop& desktop);

    [[nodiscard]] static QString UserConfigFolder();

    [[nodiscard]] QString ReadSetting(const QString& appKey, const QString& section, const QString& key,
                                      const QString& defaultValue);
    [[nodiscard]] QString ReadSetting(const QString& appKey, const QString& section, const QString& key,
                                      int defaultValue);
    void WriteSetting(const QString& appKey, const QString& section, const QString& key,
                      const QString& value);

    [[nodiscard]] QString filePath(const QString& appKey) const;

private:
    [[nodiscard]] std::unique_ptr<QSettings> open(const QString& appKey);
    [[nodiscard]] bool inRegistry() const;
    void reportOnce(const QString& message);
    [[nodiscard]] static bool isSettingsFile(const QString& path);

    QString m_folder;
    Desktop& m_desktop;
    bool m_reported = false;
};

} // namespace tonquill
