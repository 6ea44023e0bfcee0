/*
 * Drives QtDesktop's real Qt dialogs without a user: whenDialogOpens queues a zero-delay timer
 * just before the blocking call, and once the modal dialog's event loop runs, the callback reads
 * it, fills it in and closes it. Every dialog is expected to belong to the owner widget given in
 * initTestCase, whatever window is active. The cases cover line breaks in prompts, a long report
 * kept behind Show Details and an open dialog that accepts a typed name of a missing file.
 */
#include "app/QtDesktop.h"
#include "support/TestMain.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include <functional>

using namespace tonquill;
using namespace Qt::StringLiterals;

namespace {
// Runs inspect on the dialog the next call opens, then lets it answer.
void whenDialogOpens(const std::function<void(QDialog&)>& inspect)
{
    // The timer can only fire once the dialog's own event loop is running, so it finds that dialog
    // as the active modal widget.
    QTimer::singleShot(0, [inspect] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        inspect(*dialog);
    });
}
} // namespace

class QtDesktopTest : public QObject {
    Q_OBJECT
    QWidget m_owner;
    // m_owner is never shown; it only serves as the parent every dialog must report.
    QtDesktop m_desktop;

private Q_SLOTS:
    // Runs before every other slot, so each dialog below already has an owner.
    void initTestCase() { m_desktop.setOwner(&m_owner); }

    void promptKeepsLineBreaksAndCarriesTheProgramsTitle()
    {
        QString title, label;
        QWidget* parent = nullptr;
        whenDialogOpens([&](QDialog& dialog) {
            title = dialog.windowTitle();
            parent = dialog.parentWidget();
            label = dialog.findChild<QLabel*>()->text();
            dialog.findChild<QLineEdit*>()->setText(u"mp3"_s);
            dialog.accept();
        });
        // CR CR becomes two line feeds and CR LF one, giving First:\n\n(second)\nthird; the empty
        // title falls back to Tonquill.
        const QString answer = m_desktop.promptText(u"First:\r\r(second)\r\nthird"_s, QString(), u"wav"_s);
        QCOMPARE(answer, u"mp3"_s);
        QCOMPARE(title, u"Tonquill"_s);
        QCOMPARE(label, u"First:\n\n(second)\nthird"_s);
        QCOMPARE(parent, &m_owner);
    }

    void messageBelongsToTheMainWindowWhateverIsActive()
    {
        QWidget* parent = nullptr;
        whenDialogOpens([&](QDialog& dialog) {
            parent = dialog.parentWidget();
            dialog.reject();
        });
        // No window is active here, yet the box must still take m_owner as its parent.
        QVERIFY(!QApplication::activeWindow());
        (void)m_desktop.showMessage(u"Done."_s, u"Tonquill"_s, MessageButtons::Ok, MessageIcon::None);
        QCOMPARE(parent, &m_owner);
    }

    // A long report keeps its box short; every line is behind Show Details,
    // where it can be selected and copied.
    void theWholeReportIsBehindShowDetails()
    {
        QStringList lines;
        for (int i = 1; i <= 10000; ++i)
            lines += u"/music/take %1.wav: it is not a WAV file"_s.arg(i);
        QString shown, behind;
        Qt::TextInteractionFlags interaction;
        whenDialogOpens([&](QDialog& dialog) {
            auto& box = static_cast<QMessageBox&>(dialog);
            shown = box.text();
            behind = box.detailedText();
            // The flags stay empty when no QTextEdit is found, and the last check then fails.
            if (const auto* edit = box.findChild<QTextEdit*>())
                interaction = edit->textInteractionFlags();
            dialog.accept();
        });
        (void)m_desktop.showMessage(u"Done.\n\n10000 of 10000 files could not be converted:"_s, u"Tonquill"_s,
                                    MessageButtons::Ok, MessageIcon::Warning, lines.join(u'\n'));
        // The visible text holds only the heading; the 10000 lines are all in detailedText.
        QCOMPARE(shown, u"Done.\n\n10000 of 10000 files could not be converted:"_s);
        QCOMPARE(behind, lines.join(u'\n'));
        QVERIFY(interaction.testFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard));
    }

    void openDialogTakesATypedNameThatDoesNotExist()
    {
        QTemporaryDir folder;
        whenDialogOpens([&](QDialog& dialog) {
            auto& files = static_cast<QFileDialog&>(dialog);
            files.setDirectory(folder.path());
            // The typed name is set in the dialog's own name field before accepting.
            files.findChild<QLineEdit*>(u"fileNameEdit"_s)->setText(u"ghost.wav"_s);
            dialog.accept();
        });
        // Although multiselect is allowed, the single typed file comes back as one path with
        // native separators.
        const QString chosen = m_desktop.chooseOpenFiles(
            {u"Add File(s)"_s, u"Wav Files (*.wav)|*.wav|"_s, OFN_ALLOWMULTISELECT | OFN_EXPLORER, 260});
        QCOMPARE(chosen, QDir::toNativeSeparators(folder.filePath(u"ghost.wav"_s)));
    }
};

TONQUILL_TEST_MAIN(QtDesktopTest)
#include "test_qt_desktop.moc"
