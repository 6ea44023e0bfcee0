#include "convert/EncodeSession.h"

#include "encode/EncodeJobs.h"
#include "sys/Failure.h"

#include <QEventLoop>
#include <QFile>
#include <QProcess>

#include <utility>

using namespace Qt::StringLiterals;

namespace tonquill {

namespace {

// An argument in the system's own encoding, as QProcess would hand it over.
std::filesystem::path::string_type nativeOf(const QString& argument)
{
#if defined(Q_OS_WIN)
    return argument.toStdWString();
#else
    return QFile::encodeName(argument).toStdString();
#endif
}

} // namespace

EncodeSession::EncodeSession(QString guardPath)
    : m_guardPath(std::move(guardPath))
{
}

EncodeSession::~EncodeSession()
{
    if (!m_process)
        return;
    // Its input closed, an idle helper ends at once; one still at work (the
    // window is closing) finishes its file alone.
    m_process->closeWriteChannel();
    if (!m_process->waitForFinished(1000))
        abandon();
}

std::optional<RunOutcome> EncodeSession::start()
{
    if (auto refused = CheckStartable(m_guardPath))
        return refused;
    m_process = std::make_unique<QProcess>();
    m_process->setProgram(m_guardPath);
    m_process->setArguments({u"--serve"_s});
    PrepareQuietProcess(*m_process);
    m_process->start();
    if (!m_process->waitForStarted(-1)) {
        const RunOutcome failed = FailedStart(errors::PathFileAccess, m_process->errorString());
        m_process.reset();
        return failed;
    }
    return std::nullopt;
}

void EncodeSession::abandon()
{
    // Heap-owned so that no destructor kills it: it settles its file alone.
    m_process->disconnect();
    (void)m_process.release();
}

void EncodeSession::send(const ProcessCommand& guarded)
{
    NativeArguments arguments;
    for (const QString& argument : guarded.arguments)
        arguments.push_back(nativeOf(argument));
    const std::string job = FormatEncodeJob(
        arguments, std::string_view(guarded.input.constData(), std::size_t(guarded.input.size())));
    m_process->write(job.data(), qint64(job.size()));
    // Handed over now rather than at the loop's next turn, so that what waits
    // there (a screen reader's questions, a repaint) runs while the encoder
    // does, not before it starts. A full pipe leaves the rest to the loop.
    m_process->waitForBytesWritten(0);
}

RunOutcome EncodeSession::run(const ProcessCommand& guarded, FollowUp* followUp)
{
    if (!m_process) {
        m_received.clear();
        if (auto failed = start())
            return *failed;
    }
    QEventLoop loop;
    std::optional<std::string> answer;
    const auto takeOutput = [&] {
        const QByteArray bytes = m_process->readAllStandardOutput();
        m_received.append(bytes.constData(), std::size_t(bytes.size()));
        // Also reached again from within the hand-over's write.
        if (answer || !(answer = TakeAnswer(m_received)))
            return;
        if (followUp) {
            if (const std::optional<ProcessCommand> next = followUp->next(*answer)) {
                send(*next);
                m_handedOver = true;
            }
        }
        loop.quit();
    };
    QObject::connect(m_process.get(), &QProcess::readyReadStandardOutput, &loop, takeOutput);
    QObject::connect(m_process.get(), &QProcess::finished, &loop, [&] { loop.quit(); });
    if (!std::exchange(m_handedOver, false))
        send(guarded);
    // An answer may already wait: the job went with the previous answer.
    takeOutput();
    if (!answer && followUp)
        followUp->prepare();
    if (!answer && m_process->state() != QProcess::NotRunning)
        loop.exec();
    m_process->disconnect(&loop);

    if (answer) {
        RunOutcome outcome;
        outcome.output = QString::fromLocal8Bit(answer->data(), qsizetype(answer->size()));
        return outcome;
    }
    if (m_process->state() != QProcess::NotRunning) {
        // The loop was ended from outside (the application is quitting):
        // the helper finishes its file alone and starts no other.
        m_process->closeWriteChannel();
        abandon();
        RunOutcome outcome;
        outcome.end = RunOutcome::End::Abandoned;
        return outcome;
    }
    // The helper ended without its answer (killed, or crashed): this file's
    // outcome is its end; the next file gets a helper of its own.
    const RunOutcome outcome = EndOf(*m_process, QByteArray::fromStdString(m_received));
    m_process.reset();
    return outcome;
}

} // namespace tonquill
