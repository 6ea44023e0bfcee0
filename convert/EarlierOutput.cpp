#include "convert/EarlierOutput.h"

#include "sys/PathHelpers.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <filesystem>
#include <system_error>

using namespace Qt::StringLiterals;
namespace fs = std::filesystem;

namespace tonquill {

namespace {

QString unusedHiddenName(const QFileInfo& output)
{
    for (;;) {
        const QString candidate = output.absolutePath() + u"/."_s + output.fileName() + u".tonquill-kept-"_s +
                                  QString::number(QRandomGenerator::global()->generate(), 36);
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink())
            return candidate;
    }
}

void removeRegularFile(const QString& path)
{
    std::error_code error;
    const fs::path target = ToFilesystemPath(path);
    if (fs::is_regular_file(fs::symlink_status(target, error)))
        fs::remove(target, error);
}

} // namespace

EarlierOutput::EarlierOutput(QString outputPath)
    : m_outputPath(std::move(outputPath))
{
    std::error_code error;
    // Only a regular file is an earlier result; a folder or a link under that
    // name is left alone for the encoder to fail on.
    if (!fs::is_regular_file(fs::symlink_status(ToFilesystemPath(m_outputPath), error)))
        return;
    const QString kept = unusedHiddenName(QFileInfo(m_outputPath));
    fs::rename(ToFilesystemPath(m_outputPath), ToFilesystemPath(kept), error);
    if (error)
        m_safe = false;
    else
        m_keptPath = kept;
}

EarlierOutput::~EarlierOutput()
{
    // A run that ends without a verdict (an exception) counts as failed.
    if (!m_settled)
        restoreEarlier();
}

void EarlierOutput::dropEarlier()
{
    m_settled = true;
    if (!m_keptPath.isEmpty())
        removeRegularFile(m_keptPath);
}

void EarlierOutput::restoreEarlier()
{
    m_settled = true;
    if (!m_safe)
        return;
    if (m_keptPath.isEmpty()) {
        removeRegularFile(m_outputPath);
        return;
    }
    // A rename replaces whatever the failed run left under the name in one step.
    std::error_code error;
    fs::rename(ToFilesystemPath(m_keptPath), ToFilesystemPath(m_outputPath), error);
}

} // namespace tonquill
