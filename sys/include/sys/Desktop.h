#pragma once

#include <QString>
#include <QUrl>

class QWidget;

namespace tonquill {

enum class MessageButtons { Ok, YesNo };
enum class MessageIcon { None, Warning, Question, Information };
enum class MessageAnswer { Ok, Yes, No };

// The Open-file dialog's settings, as the handler sets them.
struct OpenFileRequest {
    QString title;
    QString filter; // "Description|pattern|..."
    int flags = 0;
    int maxFileSize = 260;
};

inline constexpr int OFN_READONLY = 0x1;
inline constexpr int OFN_ALLOWMULTISELECT = 0x200;
inline constexpr int OFN_EXPLORER = 0x80000;
inline constexpr int OFN_LONGNAMES = 0x200000;

// Every modal question and shell call goes through here, so tests can script
// the user's answers and nothing a test does reaches a real browser.
class Desktop {
public:
    virtual ~Desktop() = default;

    // details, when given, is offered behind the box's "Show Details..."
    // button, selectable and copyable: the whole of what text shortens.
    virtual MessageAnswer showMessage(const QString& text, const QString& title, MessageButtons buttons,
                                      MessageIcon icon, const QString& details = {}) = 0;
    // The typed text; the empty text on Cancel.
    virtual QString promptText(const QString& message, const QString& title, const QString& proposed) = 0;
    // Explorer form: "" on cancel, one full path, or folder NUL name NUL name ...
    virtual QString chooseOpenFiles(const OpenFileRequest& request) = 0;
    // The confirmed folder, or the empty text.
    virtual QString pickFolder(QWidget* owner, const QString& prompt) = 0;
    // Not waited for; false when nothing could be asked to open it.
    virtual bool openForViewing(const QUrl& url) = 0;

    virtual float secondsSinceMidnight() = 0;
    // Uniform in [0, 1) from a generator seeded with seed.
    virtual double drawUniform(float seed) = 0;
};

} // namespace tonquill
