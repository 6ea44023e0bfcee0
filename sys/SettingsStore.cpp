#include "sys/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace tonquill {

namespace {

// The words this file shows the user, in the user's language.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(SettingsStore)
};
} // namespace

SettingsStore::SettingsStore(QString configFolder, Desktop& desktop)
    : m_folder(std::move(configFolder))
    , m_desktop(desktop)
{
}

QString SettingsStore::UserConfigFolder()
{
#if defined(Q_OS_WIN)
    return u"HKEY_CURRENT_USER\\Software"_s;
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
#endif
}

bool SettingsStore::inRegistry() const
{
#if defined(Q_OS_WIN)
    return m_folder.startsWith(u"HKEY_"_s);
#else
    return false;
#endif
}

QString SettingsStore::filePath(const QString& appKey) const
{
    return inRegistry() ? m_folder + u'\\' + appKey : m_folder + u'/' + appKey + u".ini"_s;
}

void SettingsStore::reportOnce(const QString& message)
{
    if (m_reported)
        return;
    m_reported = true;
    m_desktop.showMessage(message, u"Tonquill"_s, MessageButtons::Ok, MessageIcon::Warning);
}

// Qt's reader takes almost any bytes without a complaint, so a file that
// is no text of sections, settings and comments is called damaged here.
bool SettingsStore::isSettingsFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true; // absent, or told as unreadable elsewhere
    const QByteArray content = file.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(content);
    if (decoder.hasError())
        return false;
    for (const QString& rawLine : text.split(u'\n')) {
        const QString line = rawLine.trimmed();
        for (const QChar c : rawLine) {
            if (c.category() == QChar::Other_Control && c != u'\t' && c != u'\r')
                return false;
        }
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (!(line.startsWith(u'[') && line.endsWith(u']')) && !line.contains(u'='))
            return false;
    }
    return true;
}

std::unique_ptr<QSettings> SettingsStore::open(const QString& appKey)
{
    const QString path = filePath(appKey);
    if (inRegistry()) {
        // The registry keeps typed values and cannot be damaged as a file can.
        auto settings = std::make_unique<QSettings>(path, QSettings::NativeFormat);
        if (settings->status() == QSettings::AccessError)
            //: %1: where the settings are kept (a key of the Windows registry).
            reportOnce(Words::tr("Tonquill cannot read its settings in \"%1\".\n\n"
                                 "It goes on with its default settings.")
                           .arg(path));
        return settings;
    }
    auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    const bool unreadable = settings->status() == QSettings::NoError && !isSettingsFile(path);
    if (settings->status() == QSettings::FormatError || unreadable) {
        // The next write replaces the damaged file; keep a copy so nothing is lost.
        const QString kept = path + u".damaged"_s;
        QFile::remove(kept);
        const bool copied = QFile::copy(path, kept);
        if (unreadable && copied) {
            // Nothing in it can be trusted: start afresh rather than carry its bytes along.
            settings.reset();
            QFile::remove(path);
            settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
        }
        QString keptAs;
        if (copied)
            //: Joins the sentence before it, right before its full stop; %1: the path of the kept copy.
            keptAs = Words::tr("; the damaged file was kept as \"%1\"").arg(QDir::toNativeSeparators(kept));
        //: %1: the settings file's path; %2: nothing, or the text "; the damaged file was kept as ...", which
        //: ends the sentence.
        reportOnce(Words::tr("Tonquill's settings file \"%1\" is damaged and could not be read completely.\n\n"
                             "Tonquill goes on with what it could read%2.")
                       .arg(QDir::toNativeSeparators(path), keptAs));
    } else if (settings->status() == QSettings::AccessError) {
        //: %1: the settings file's path.
        reportOnce(Words::tr("Tonquill cannot read its settings file \"%1\".\n\n"
                             "It goes on with its default settings.")
                       .arg(QDir::toNativeSeparators(path)));
    }
    return settings;
}

QString SettingsStore::ReadSetting(const QString& appKey, const QString& section, const QString& key,
                                   const QString& defaultValue)
{
    const auto settings = open(appKey);
    settings->beginGroup(section);
    return settings->contains(key) ? settings->value(key).toString() : defaultValue;
}

QString SettingsStore::ReadSetting(const QString& appKey, const QString& section, const QString& key,
                                   int defaultValue)
{
    return ReadSetting(appKey, section, key, QString::number(defaultValue));
}

void SettingsStore::WriteSetting(const QString& appKey, const QString& section, const QString& key,
                                 const QString& value)
{
    const auto settings = open(appKey);
    settings->beginGroup(section);
    // Rewriting the same text changes nothing on disk; skipping it spares a
    // locked sync at every start.
    if (settings->contains(key) && settings->value(key).toString() == value &&
        settings->status() == QSettings::NoError)
        return;
    settings->setValue(key, value);
    settings->endGroup();
    settings->sync();
    if (settings->status() == QSettings::AccessError)
        //: %1: the settings file's path.
        reportOnce(Words::tr("Tonquill cannot save its settings to \"%1\".\n\n"
                             "It goes on working, but changes will not be remembered after it is closed.")
                       .arg(QDir::toNativeSeparators(filePath(appKey))));
}

} // namespace tonquill
