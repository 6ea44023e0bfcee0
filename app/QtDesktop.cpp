#include "app/QtDesktop.h"

#include "app/NameFilters.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QTextEdit>
#include <QTime>

#include <algorithm>
#include <bit>

using namespace Qt::StringLiterals;

namespace tonquill {

namespace {

// Report texts use CR and CR LF line breaks; a label only breaks on LF.
QString displayable(QString text)
{
    return text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
}

// A dialog that gives no title of its own carries the program's.
QString titleOrProgram(const QString& title)
{
    return title.isEmpty() ? u"Tonquill"_s : title;
}

// Qt's dialog refuses a typed name that does not exist when several files
// may be chosen; Tonquill lists it all the same and the conversion says
// "the file does not exist" for it. A folder still opens as usual.
class OpenFilesDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QStringList files = selectedFiles();
        const bool anyFolder =
            std::any_of(files.begin(), files.end(), [](const QString& f) { return QFileInfo(f).isDir(); });
        if (fileMode() == QFileDialog::ExistingFiles && !files.isEmpty() && !anyFolder) {
            QDialog::accept();
            return;
        }
        QFileDialog::accept();
    }
};

QMessageBox::Icon toQt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// All chosen files in the Explorer form: one full path, or the folder and
// then each name, NUL-separated. A file outside the first one's folder keeps
// a path relative to it, which still names the right file.
QString toExplorerForm(const QStringList& files)
{
    if (files.size() == 1)
        return QDir::toNativeSeparators(files.first());
    const QDir folder = QFileInfo(files.first()).absoluteDir();
    QStringList parts{QDir::toNativeSeparators(folder.absolutePath())};
    for (const QString& file : files)
        parts += QDir::toNativeSeparators(folder.relativeFilePath(file));
    return parts.join(QChar(u'\0'));
}

} // namespace

MessageAnswer QtDesktop::showMessage(const QString& text, const QString& title, MessageButtons buttons,
                                     MessageIcon icon, const QString& details)
{
    const auto qtButtons = buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                            : QMessageBox::StandardButtons(QMessageBox::Ok);
    QMessageBox box(toQt(icon), titleOrProgram(title), displayable(text), qtButtons, m_owner);
    box.setTextFormat(Qt::PlainText);
    if (!details.isEmpty()) {
        box.setDetailedText(details);
        // Selectable from the keyboard too, so every line can be copied without a mouse.
        if (auto* lines = box.findChild<QTextEdit*>())
            lines->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    if (buttons == MessageButtons::YesNo)
        box.setDefaultButton(QMessageBox::Yes);
    const int pressed = box.exec();
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return pressed == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

QString QtDesktop::promptText(const QString& message, const QString& title, const QString& proposed)
{
    bool ok = false;
    const QString text = QInputDialog::getText(m_owner, titleOrProgram(title), displayable(message),
                                               QLineEdit::Normal, proposed, &ok);
    return ok ? text : QString();
}

QString QtDesktop::chooseOpenFiles(const OpenFileRequest& request)
{
    OpenFilesDialog dialog(m_owner, request.title);
    // The non-native dialog behaves the same on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode((request.flags & OFN_ALLOWMULTISELECT) ? QFileDialog::ExistingFiles
                                                              : QFileDialog::AnyFile);
    dialog.setNameFilters(ToQtNameFilters(request.filter));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return toExplorerForm(dialog.selectedFiles());
}

QString QtDesktop::pickFolder(QWidget* owner, const QString& prompt)
{
    return QDir::toNativeSeparators(
        QFileDialog::getExistingDirectory(owner ? owner : m_owner, prompt, QString(),
                                          QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog));
}

bool QtDesktop::openForViewing(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

float QtDesktop::secondsSinceMidnight()
{
    return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

double QtDesktop::drawUniform(float seed)
{
    return QRandomGenerator(std::bit_cast<quint32>(seed)).generateDouble();
}

} // namespace tonquill
