/*
 * Makes a 32 MiB image file in its own temporary folder, formats it as exFAT, attaches it to a
 * loop device and mounts it through FUSE at path(); the destructor unmounts and detaches only what
 * succeeded. Every tool goes through run(), which ends the chain at the first failing step and
 * leaves its reason in m_why.
 */
#include "support/ExfatStick.h"

#include <QDir>
#include <QFile>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace tonquill::test {

ExfatStick::ExfatStick()
{
    const QString image = m_dir.filePath(u"stick.img"_s);
    QFile file(image);
    // 32 << 20 is 33,554,432 bytes, so mkfs.exfat gets an image of the full size to format.
    if (!file.open(QIODevice::WriteOnly) || !file.resize(32 << 20)) {
        m_why = u"no room for the image"_s;
        return;
    }
    file.close();
    QDir().mkpath(path());
    QString device;
    if (!run(u"mkfs.exfat"_s, {image}) || !run(u"losetup"_s, {u"--find"_s, u"--show"_s, image}, &device))
        return;
    // losetup --show prints the device name followed by a newline, which trimming removes.
    m_loopDevice = device.trimmed();
    m_mounted = run(u"mount.exfat-fuse"_s, {m_loopDevice, path()});
}

ExfatStick::~ExfatStick()
{
    if (m_mounted)
        run(u"umount"_s, {path()});
    if (!m_loopDevice.isEmpty())
        run(u"losetup"_s, {u"--detach"_s, m_loopDevice});
}

bool ExfatStick::run(const QString& program, const QStringList& arguments, QString* output)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        m_why = u"%1 failed: %2%3"_s.arg(program, process.errorString(),
                                         QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
        return false;
    }
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return true;
}

} // namespace tonquill::test
