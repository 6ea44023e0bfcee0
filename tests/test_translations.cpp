// Tonquill in every language it ships: every text it shows has a finished
// translation with the same markers, in the language's own words, and every
// caption of the main window and the splash fits its control in the real font.
#include "app/Language.h"
#include "app/Splash.h"
#include "support/FormFixture.h"
#include "support/TestMain.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace tonquill;
using namespace tonquill::test;
using namespace Qt::StringLiterals;

namespace {

const QStringList Languages{u"de"_s, u"fr"_s, u"es"_s, u"it"_s,   u"pt_BR"_s,
                            u"pl"_s, u"ru"_s, u"ja"_s, u"zh_CN"_s};

struct Message {
    QString context;
    QString source;
    QStringList translations; // the plural forms, or the one translation
    bool numerus = false;
    bool finished = true;
    QString comment; // what the code tells translators
};

// The text of the element the reader stands on, with its <byte/> characters.
QString elementText(QXmlStreamReader& xml)
{
    QString text;
    while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() == u"byte"_s) {
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == u"byte"_s)
            text += QChar(xml.attributes().value(u"value"_s).mid(1).toUShort(nullptr, 16));
    }
    return text;
}

QList<Message> readTs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name"_s) {
            context = xml.readElementText();
        } else if (xml.name() == u"message"_s) {
            messages.append({context, {}, {}, xml.attributes().value(u"numerus"_s) == u"yes"_s, true, {}});
        } else if (xml.name() == u"source"_s) {
            messages.last().source = elementText(xml);
        } else if (xml.name() == u"translation"_s) {
            messages.last().finished = xml.attributes().value(u"type"_s).isEmpty();
            if (!messages.last().numerus)
                messages.last().translations += elementText(xml);
        } else if (xml.name() == u"numerusform"_s) {
            messages.last().translations += elementText(xml);
        } else if (xml.name() == u"extracomment"_s) {
            messages.last().comment = elementText(xml);
        }
    }
    return messages;
}

// %1 ... %9 and %n, each as often as it comes.
QStringList markersOf(const QString& text)
{
    static const QRegularExpression marker(u"%([1-9]|n)"_s);
    QStringList found;
    for (auto match = marker.globalMatch(text); match.hasNext();)
        found += match.next().captured();
    found.sort();
    return found;
}

QString tsPath(const QString& language)
{
    return QStringLiteral(TONQUILL_SOURCE_DIR "/translations/tonquill_") + language + u".ts"_s;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every text in the code, as lupdate finds it, is in every language's file.
    void everyTextOfTheCodeIsInEveryLanguage()
    {
        const QString lupdate = QStringLiteral(TONQUILL_LUPDATE);
        QTemporaryDir dir;
        const QString fresh = dir.filePath(u"fresh.ts"_s);
        QStringList arguments{u"-silent"_s, u"-locations"_s, u"none"_s};
        for (const char* folder : {"app", "convert", "filelist", "sys", "packaging"})
            arguments += QStringLiteral(TONQUILL_SOURCE_DIR "/") + QLatin1StringView(folder);
        QCOMPARE(QProcess::execute(lupdate, arguments + QStringList{u"-ts"_s, fresh}), 0);
        QStringList inCode;
        for (const Message& message : readTs(fresh)) {
            inCode += message.context + u'|' + message.source;
            // A translator must know what a marker stands for: its gender, its number.
            QVERIFY2(markersOf(message.source).isEmpty() || !message.comment.isEmpty(),
                     qPrintable(u"no translator comment: "_s + message.context + u": "_s + message.source));
        }
        QVERIFY(inCode.size() > 90);
        for (const QString& language : Languages) {
            QStringList shipped;
            for (const Message& message : readTs(tsPath(language)))
                shipped += message.context + u'|' + message.source;
            QCOMPARE(shipped, inCode);
        }
    }

    // With as many plural forms as Qt asks of the language.
    void everyTextHasAFinishedTranslation_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<qsizetype>("pluralForms");
        for (const QString& language : Languages) {
            const bool one = language == u"ja"_s || language == u"zh_CN"_s;
            const bool three = language == u"pl"_s || language == u"ru"_s;
            QTest::newRow(qPrintable(language)) << language << qsizetype(one ? 1 : three ? 3 : 2);
        }
    }

    void everyTextHasAFinishedTranslation()
    {
        QFETCH(QString, language);
        QFETCH(qsizetype, pluralForms);
        const QList<Message> messages = readTs(tsPath(language));
        QVERIFY(!messages.isEmpty());
        for (const Message& message : messages) {
            const QString where = message.context + u": "_s + message.source;
            QVERIFY2(message.finished, qPrintable(u"unfinished: "_s + where));
            QCOMPARE(message.translations.size(), message.numerus ? pluralForms : 1);
            for (const QString& translation : message.translations) {
                QVERIFY2(!translation.trimmed().isEmpty(), qPrintable(u"empty: "_s + where));
                QVERIFY2(markersOf(translation) == markersOf(message.source),
                         qPrintable(u"markers differ: "_s + where + u" -> "_s + translation));
                // Words of the language's own, not the English left standing.
                QVERIFY2(translation != message.source, qPrintable(u"still English: "_s + where));
            }
        }
    }

    void captionsFitTheirControls_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        for (const QString& language : Languages)
            QTest::newRow(qPrintable(language)) << language;
    }

    // The controls have fixed sizes, so a caption must be worded to fit:
    // never cut, never elided. Measured in the window's real font, with the
    // system's fallback for letters Arial has not.
    void captionsFitTheirControls()
    {
        QFETCH(QString, language);
        QTranslator translator; // leaves the application when it goes
        if (!language.isEmpty())
            QVERIFY(
                translator.load(QStringLiteral(TONQUILL_TRANSLATIONS "/tonquill_") + language + u".qm"_s) &&
                QCoreApplication::installTranslator(&translator));
        FormFixture fixture;
        // With the skin, as the program wears it: its padding takes room too.
        QVERIFY(QDir(fixture.appDir.path()).mkpath(u"x"_s));
        QVERIFY(QFile::copy(QStringLiteral(TONQUILL_SKIN), fixture.appDir.filePath(u"x/o.cjs"_s)));
        Form1& form = fixture.load();
        for (QPushButton* button : form.findChildren<QPushButton*>()) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const int room =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
            const int needed = button->fontMetrics().horizontalAdvance(button->text());
            QVERIFY2(needed <= room,
                     qPrintable(u"\"%1\" needs %2 px, has %3"_s.arg(button->text()).arg(needed).arg(room)));
        }
        const QGroupBox* frame = form.Frame1;
        // The title lies on the frame's line, from the frame's indent to its far side.
        const int titleRoom = frame->width() - 2 * frame->fontMetrics().averageCharWidth();
        QVERIFY2(frame->fontMetrics().horizontalAdvance(frame->title()) <= titleRoom,
                 qPrintable(frame->title()));
        QVERIFY(!form.PushButton1->text().isEmpty());
        if (!language.isEmpty())
            QVERIFY2(form.PushButton2->text() != u"Start Converting"_s, "the language was not loaded");

        Splash splash(fixture.settings);
        const QCheckBox* box = splash.Check1;
        QVERIFY2(box->sizeHint().width() <= box->width(),
                 qPrintable(u"\"%1\" needs %2 px, has %3"_s.arg(box->text())
                                .arg(box->sizeHint().width())
                                .arg(box->width())));
    }

    // The desktop's language list, first choice first, as QLocale gives it.
    void theDesktopsLanguageIsSpoken_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("German") << QStringList{u"de-DE"_s, u"de"_s} << u"de"_s;
        QTest::newRow("Portuguese of Portugal reads the Brazilian") << QStringList{u"pt-PT"_s} << u"pt_BR"_s;
        QTest::newRow("Traditional Chinese is not Simplified") << QStringList{u"zh-TW"_s} << QString();
        QTest::newRow("a language without translation, then French")
            << QStringList{u"fi-FI"_s, u"fr-FR"_s} << u"fr"_s;
        QTest::newRow("English first stays English") << QStringList{u"en-GB"_s, u"de-DE"_s} << QString();
        QTest::newRow("the C locale before German") << QStringList{u"C"_s, u"de"_s} << QString();
    }

    void theDesktopsLanguageIsSpoken()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, spoken);
        QCOMPARE(PickLanguage(uiLanguages, Languages), spoken);
    }
};

TONQUILL_TEST_MAIN(TranslationsTest)
#include "test_translations.moc"
