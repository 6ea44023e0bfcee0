/*
 * Points HOME, the XDG folders and TMPDIR at sub-folders of one temporary folder, creating each
 * first, so a test and the processes it starts inherit folders of their own. EnvOverride saves a
 * variable's value and whether it was set, and on destruction restores the value or unsets the
 * variable.
 */
#include "support/IsolatedEnvironment.h"

#include <QDir>
#include <QFile>

namespace tonquill::test {

IsolatedEnvironment::IsolatedEnvironment()
{
    const QString base = m_root.path();
    const auto folder = [&](const char* name) {
        const QString path = base + QLatin1Char('/') + QLatin1String(name);
        QDir().mkpath(path);
        return QFile::encodeName(path);
    };
    qputenv("HOME", folder("home"));
    qputenv("XDG_CONFIG_HOME", folder("config"));
    qputenv("XDG_DATA_HOME", folder("data"));
    qputenv("XDG_CACHE_HOME", folder("cache"));
    // Temporary files too, so whatever a helper process leaves goes with this folder.
    qputenv("TMPDIR", folder("tmp"));
    const QByteArray runtime = folder("runtime");
    // Only the owner may use the runtime folder, as the XDG rules require of it.
    QFile::setPermissions(QString::fromLocal8Bit(runtime),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime);
    qunsetenv("XDG_DESKTOP_DIR");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

EnvOverride::EnvOverride(const char* name, const QByteArray& value)
    : m_name(name)
    , m_old(qgetenv(name))
    , m_had(qEnvironmentVariableIsSet(name))
{
    qputenv(name, value);
}

EnvOverride::~EnvOverride()
{
    if (m_had)
        qputenv(m_name, m_old);
    else
        qunsetenv(m_name);
}

} // namespace tonquill::test
