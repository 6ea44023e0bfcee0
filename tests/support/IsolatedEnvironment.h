#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace tonquill::test {

// Every test process gets its own home, configuration and runtime folders,
// and the offscreen platform unless the developer chose one.
class IsolatedEnvironment {
public:
    IsolatedEnvironment();
    [[nodiscard]] QString root() const { return m_root.path(); }

private:
    QTemporaryDir m_root;
};

// Sets an environment variable for one scope.
class EnvOverride {
public:
    EnvOverride(const char* name, const QByteArray& value);
    ~EnvOverride();
    EnvOverride(const EnvOverride&) = delete;
    EnvOverride& operator=(const EnvOverride&) = delete;

private:
    const char* m_name;
    QByteArray m_old;
    bool m_had;
};

} // namespace tonquill::test
