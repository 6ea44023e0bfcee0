#pragma once

#include <QString>
#include <QTemporaryDir>

namespace tonquill::test {

// A small exFAT image mounted through FUSE, as a USB stick is on a desktop.
// Mounting needs root, FUSE and a loop device; where any is missing the
// stick is not mounted and why() says what failed.
class ExfatStick {
public:
    ExfatStick();
    ~ExfatStick();
    ExfatStick(const ExfatStick&) = delete;
    ExfatStick& operator=(const ExfatStick&) = delete;

    [[nodiscard]] bool isMounted() const { return m_mounted; }
    [[nodiscard]] QString path() const { return m_dir.filePath(QStringLiteral("mount")); }
    [[nodiscard]] const QString& why() const { return m_why; }

private:
    bool run(const QString& program, const QStringList& arguments, QString* output = nullptr);

    QTemporaryDir m_dir;
    QString m_loopDevice;
    QString m_why;
    bool m_mounted = false;
};

} // namespace tonquill::test
