#pragma once

#include "convert/EncodeSession.h"
#include "convert/OutputNames.h"
#include "convert/RunAndWait.h"
#include "encode/EncodeVerdict.h"
#include "sys/Desktop.h"
#include "sys/PathStyle.h"
#include "sys/Trap.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace tonquill {

// How a run reaches the window: the list, the output folder box, the bar and
// the pointer. All are read again when needed, since the user may change them
// while an encoder runs.
struct BatchHooks {
    std::function<int()> itemCount;
    std::function<QString(int position)> itemText; // 1-based; throws past the end
    std::function<QString()> outputFolderText;
    std::function<void(double percent)> setProgress;
    std::function<void(bool hourglass)> setHourglass;
};

// "Start Converting": every listed file becomes an MP3 in the output folder,
// one encoder run after another.
class BatchConversion {
public:
    BatchConversion(Desktop& desktop, Trap::Report report, BatchHooks hooks, QString applicationDir,
                    PathStyle style = NativePathStyle);

    void run();

private:
    // The files listed when the run began that no cycle has reached yet: the
    // list may change while an encoder runs, and none of them goes unnamed.
    class ListedFiles {
    public:
        void add(const QString& file);
        void remove(const QString& file);
        [[nodiscard]] QStringList left() const;

    private:
        QStringList m_files;
        QHash<QString, int> m_unreached;
    };

    struct GuardedRun {
        RunOutcome outcome;
        std::optional<EncodeVerdict> verdict;
        QString encoderText;
    };

    // A listed file formed into its encoder command and checked.
    struct FormedItem {
        QString folderText;
        QString input;
        QString formed; // the MP3's path before this run's names were consulted
        QString output;
        ProcessCommand command;
        QByteArray tag;
    };
    class NextItem;

    // Why the item was not converted, or the empty text; output becomes the
    // name the MP3 was written under when the drive refused the first.
    [[nodiscard]] QString convertItem(const ProcessCommand& command, const QString& input, QString& output,
                                      const OutputNames& names, EncodeSession::FollowUp* followUp);
    [[nodiscard]] QString encodeItem(const ProcessCommand& command, const QString& input, QString& output,
                                     const OutputNames& names, const QByteArray& tag,
                                     EncodeSession::FollowUp* followUp);
    // Why the file cannot be encoded into output, or the empty text.
    [[nodiscard]] QString checkItem(const QString& input, const QString& output) const;
    [[nodiscard]] QString formedPath(const QString& output, const QString& folderText) const;
    // The listed file at position formed and checked; nothing when any step fails.
    [[nodiscard]] std::optional<FormedItem> formItem(int position, const OutputNames& names) const;
    [[nodiscard]] bool isStillListed(const FormedItem& item, int position) const;
    [[nodiscard]] ListedFiles listedFiles(int count) const;
    [[nodiscard]] GuardedRun runGuarded(const ProcessCommand& encoder, const QString& input,
                                        const QString& output, const QByteArray& tag,
                                        EncodeSession::FollowUp* followUp = nullptr);
    void showPlain(const QString& text, MessageIcon icon = MessageIcon::None) const;

    Desktop& m_desktop;
    Trap::Report m_report;
    BatchHooks m_hooks;
    QString m_applicationDir;
    PathStyle m_style;
    QString m_guardPath;
    QString m_encoderPath;
    // The next cycle's file, already with the helper.
    std::optional<FormedItem> m_handedOver;
    // The helper that sees this run's files to their end, one after another.
    std::unique_ptr<EncodeSession> m_session;
    bool m_abandoned = false;
};

} // namespace tonquill
