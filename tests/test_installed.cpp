// The installed program, driven as a user would drive it: the built package
// is unpacked into a temporary root (nothing is installed on the machine), the
// program is started on a display of its own with a home of its own, and only
// its visible controls are used, through the mouse and the keyboard.
#include "encode/SoundLength.h"
#include "support/TestMain.h"
#include "sys/PathHelpers.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>

using namespace tonquill;
using namespace Qt::StringLiterals;

namespace {

// Where the controls lie inside the window at 96 DPI (twips / 15), the
// window's own layout; only the user's view of the window is used.
const QPoint LoadSamplesButton(408, 183);
const QPoint OutputFolderBox(245, 231);
const QPoint StartConvertingButton(268, 275);
const QSize MainWindowSize(536, 333);

struct Window {
    QString id;
    QSize size;
};

class Desktop {
public:
    explicit Desktop(const QString& home)
    {
        // The server picks a free display itself and prints its number only
        // once it accepts clients: a number merely free in this machine's
        // /tmp may be taken in a shared network namespace, and a socket file
        // appears before the server is ready (or dies setting up).
        m_server.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1280x800x24"_s,
                                   u"-nolisten"_s, u"tcp"_s});
        QDeadlineTimer ready(20000);
        while (!m_server.canReadLine() && m_server.state() != QProcess::NotRunning && !ready.hasExpired())
            m_server.waitForReadyRead(100);
        bool numbered = false;
        const int number = m_server.readLine().trimmed().toInt(&numbered);
        if (numbered)
            m_display = u":%1"_s.arg(number);
        m_environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            m_environment.insert(QString::fromLatin1(name),
                                 home + u'/' + QString::fromLatin1(name).toLower());
        m_environment.insert(u"DISPLAY"_s, m_display);
        m_environment.remove(u"QT_QPA_PLATFORM"_s);
        m_environment.remove(u"WAYLAND_DISPLAY"_s);
    }
    ~Desktop()
    {
        m_program.kill();
        m_program.waitForFinished(5000);
        m_server.terminate();
        m_server.waitForFinished(5000);
    }
    [[nodiscard]] bool isUp() const { return !m_display.isEmpty() && m_server.state() == QProcess::Running; }
    // What the server said, for a report of why it is not up.
    QString serverErrors() { return QString::fromLocal8Bit(m_server.readAllStandardError()).trimmed(); }

    void start(const QString& program)
    {
        m_program.setProcessEnvironment(m_environment);
        m_program.setProcessChannelMode(QProcess::ForwardedChannels);
        m_program.start(program, {});
        m_program.waitForStarted(10000);
    }
    [[nodiscard]] bool programRuns() const { return m_program.state() == QProcess::Running; }
    // waitForFinished() says false for a process that has ended already.
    [[nodiscard]] bool waitForProgramEnd(int seconds)
    {
        return m_program.waitForFinished(seconds * 1000) || m_program.state() == QProcess::NotRunning;
    }

    QString xdotool(const QStringList& arguments) { return run(u"xdotool"_s, arguments); }

    // What a window manager's close button sends to a window; the sender
    // waits for the server's answer to a later request before it goes.
    void sendCloseRequest(const QString& window)
    {
        QProcess sender;
        sender.setProcessEnvironment(m_environment);
        sender.start(QStringLiteral(SEND_CLOSE_REQUEST), {window});
        QVERIFY2(sender.waitForFinished(10000) && sender.exitCode() == 0, "the close request was not sent");
    }

    QString run(const QString& tool, const QStringList& arguments)
    {
        QProcess process;
        process.setProcessEnvironment(m_environment);
        process.start(tool, arguments);
        process.waitForFinished(10000);
        return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    }

    // The program's visible windows named "Tonquill", with their sizes.
    QList<Window> windows()
    {
        QList<Window> found;
        const QString ids = xdotool({u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"^Tonquill$"_s});
        for (const QString& id : ids.split(u'\n', Qt::SkipEmptyParts)) {
            QSize size;
            for (const QString& line : xdotool({u"getwindowgeometry"_s, u"--shell"_s, id}).split(u'\n')) {
                if (line.startsWith(u"WIDTH="_s))
                    size.setWidth(line.mid(6).toInt());
                if (line.startsWith(u"HEIGHT="_s))
                    size.setHeight(line.mid(7).toInt());
            }
            found += {id, size};
        }
        return found;
    }

    // Waits until the program's visible windows are as wanted: true when
    // they are, false on time-out or when the program has ended.
    bool waitFor(const std::function<bool(const QList<Window>&)>& wanted, int seconds)
    {
        QDeadlineTimer deadline(seconds * 1000);
        while (!deadline.hasExpired() && programRuns()) {
            if (wanted(windows()))
                return true;
            QTest::qWait(100);
        }
        return false;
    }

    void click(const QString& window, QPoint at)
    {
        xdotool({u"mousemove"_s, u"--window"_s, window, QString::number(at.x()), QString::number(at.y()),
                 u"click"_s, u"1"_s});
    }
    void keys(const QStringList& keys)
    {
        for (const QString& key : keys)
            xdotool({u"key"_s, key});
    }
    void type(const QString& text) { xdotool({u"type"_s, u"--delay"_s, u"5"_s, text}); }

private:
    QString m_display;
    QProcess m_server;
    QProcess m_program;
    QProcessEnvironment m_environment;
};

QString builtPackage()
{
    const QStringList debs =
        QDir(QStringLiteral(TONQUILL_BUILD_DIR)).entryList({u"tonquill_*.deb"_s}, QDir::Files);
    return debs.isEmpty() ? QString() : QStringLiteral(TONQUILL_BUILD_DIR "/") + debs.first();
}

} // namespace

class InstalledTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void samplesBecomeMp3sInTheRealWindow()
    {
        for (const QString& tool : {u"Xvfb"_s, u"xdotool"_s, u"dpkg-deb"_s, u"lame"_s})
            QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
                     qPrintable(tool + u" is not installed"_s));
        const QString deb = builtPackage();
        QVERIFY2(!deb.isEmpty(), "no tonquill_*.deb in the build folder: the package check builds it first");

        QTemporaryDir root, home, out;
        QCOMPARE(QProcess::execute(u"dpkg-deb"_s, {u"-x"_s, deb, root.path()}), 0);
        const QString samples = root.filePath(u"usr/lib/tonquill/Samples"_s);

        Desktop desktop(home.path());
        QVERIFY2(desktop.isUp(), qPrintable(u"Xvfb did not start: "_s + desktop.serverErrors()));
        desktop.start(root.filePath(u"usr/bin/tonquill"_s));
        // The splash comes first; the main window shows once it is gone.
        QString main;
        QVERIFY2(desktop.waitFor(
                     [&](const QList<Window>& shown) {
                         main = shown.size() == 1 && shown.first().size == MainWindowSize ? shown.first().id
                                                                                          : QString();
                         return !main.isEmpty();
                     },
                     20),
                 "the main window did not appear within 20 s (after the splash)");
        const auto dialogShown = [](const QList<Window>& shown) { return shown.size() == 2; };
        const auto dialogGone = [](const QList<Window>& shown) { return shown.size() == 1; };

        desktop.click(main, LoadSamplesButton);
        QVERIFY2(desktop.waitFor(dialogShown, 10),
                 "the question about opening the sample folder did not appear");
        desktop.keys({u"Escape"_s}); // No: open nothing
        QVERIFY2(desktop.waitFor(dialogGone, 10), "the question did not close on Escape");

        desktop.click(main, OutputFolderBox);
        desktop.keys({u"ctrl+a"_s});
        desktop.type(out.path() + u'/');
        desktop.click(main, StartConvertingButton);
        QVERIFY2(desktop.waitFor(dialogShown, 120), "\"Done.\" did not come within 120 s");
        // The window manager's close button ends the program even while a
        // message box is open over the window: one close, once.
        desktop.sendCloseRequest(main);
        QVERIFY2(desktop.waitForProgramEnd(5), "a close of the main window under \"Done.\" was not acted on");

        const QStringList wavs = QDir(samples).entryList(QDir::Files);
        QVERIFY(wavs.size() >= 4);
        for (const QString& wav : wavs) {
            const QString mp3 = out.filePath(QFileInfo(wav).completeBaseName() + u".mp3"_s);
            QVERIFY2(QFile::exists(mp3), qPrintable(mp3 + u" was not written"_s));
            const QString back = out.filePath(u"decoded.wav"_s);
            QCOMPARE(QProcess::execute(u"lame"_s, {u"--quiet"_s, u"--decode"_s, mp3, back}), 0);
            const double expected = WavSeconds(ToFilesystemPath(QDir(samples).filePath(wav))).value_or(-1);
            const double decoded = WavSeconds(ToFilesystemPath(back)).value_or(-2);
            QVERIFY2(qAbs(decoded - expected) < 0.06,
                     qPrintable(u"%1 decodes to %2 s, not %3 s"_s.arg(wav).arg(decoded).arg(expected)));
        }
    }
};

// The display is the test's own; the offscreen platform is only for this process.
TONQUILL_TEST_MAIN(InstalledTest)
#include "test_installed.moc"
