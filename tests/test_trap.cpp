/*
 * Tests Trap, which runs numbered steps of a procedure, catches whatever a step throws and hands
 * the procedure id, step label and failure text to a report callback. The first test also checks
 * the error-report text and message box. Every Trap here except the last uses recorder(), whose
 * reports land in a list that init() empties before each test. Together the tests show that
 * assign() keeps the old value on failure, test() treats a failed condition as true, and step()
 * lets later steps run.
 */
#include "app/ErrorReport.h"
#include "support/ScriptedDesktop.h"
#include "support/TestMain.h"
#include "sys/Failure.h"
#include "sys/Trap.h"

#include <stdexcept>

using namespace tonquill;
using namespace Qt::StringLiterals;

namespace {
struct Reported {
    QString procedureId;
    int label;
    QString description;
};
} // namespace

class TrapTest : public QObject {
    Q_OBJECT
    QList<Reported> reports;
    // Returns a callback that records the id, label and description; it ignores the fourth
    // argument.
    Trap::Report recorder()
    {
        return [this](const QString& id, int label, const QString& description, const QString&) {
            reports.append({id, label, description});
        };
    }

private Q_SLOTS:
    void init() { reports.clear(); }

    void reportTextIsExact()
    {
        const QString text = FormatErrorReport(u"KORVA11/7/2013.Form1.PushButton8_Click"_s, 100,
                                               u"Index out of bounds"_s, u"help@example.org"_s);
        // The description comes first, then CR LF, the "in … at line …" part, two bare CRs and the
        // email line.
        QCOMPARE(text, u"Index out of bounds\r\nin KORVA11/7/2013.Form1.PushButton8_Click at line 100\r\r"
                       "Please email screenshot of this message to help@example.org"_s);
        // With an empty description, the text starts straight with CR LF.
        QVERIFY(
            FormatErrorReport(u"X"_s, 115, QString(), u"a@b"_s).startsWith(u"\r\nin X at line 115\r\r"_s));
    }

    void reportBoxIsAWarningTitledApplicationError()
    {
        test::ScriptedDesktop desktop;
        ShowErrorReport(desktop, u"s@example.org"_s, u"P"_s, 104, u"boom"_s);
        QCOMPARE(desktop.messages.size(), 1);
        QCOMPARE(desktop.messages.first().title, u"Application Error"_s);
        QCOMPARE(desktop.messages.first().icon, MessageIcon::Warning);
        QCOMPARE(desktop.messages.first().buttons, MessageButtons::Ok);
        QVERIFY(desktop.messages.first().text.endsWith(u"to s@example.org"_s));
    }

    void failedValueStepKeepsTheOldValue()
    {
        Trap trap(recorder(), u"P"_s);
        QString value = u"old"_s;
        // On a throw, assign() returns false and leaves value as it was; the Failure's text
        // becomes the report's description.
        QVERIFY(!trap.assign(102, value, []() -> QString { throw Failure(5, u"bad"_s); }));
        QCOMPARE(value, u"old"_s);
        QVERIFY(trap.assign(104, value, [] { return u"new"_s; }));
        QCOMPARE(value, u"new"_s);
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.first().label, 102);
        QCOMPARE(reports.first().description, u"bad"_s);
    }

    void failedConditionEntersItsBranch()
    {
        Trap trap(recorder(), u"P"_s);
        // A std::exception's what() becomes the description, and test() returns true so the branch
        // is taken.
        QVERIFY(trap.test(104, []() -> bool { throw std::runtime_error("no test"); }));
        QVERIFY(!trap.test(106, [] { return false; }));
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.first().label, 104);
        QCOMPARE(reports.first().description, u"no test"_s);
    }

    void loopBodyGoesOnAndStaysArmed()
    {
        Trap trap(recorder(), u"KORVA11/7/2013.Form1.PushButton3_Click"_s);
        QStringList done;
        for (int pass = 1; pass <= 3; ++pass) {
            // The throw at 110 is reported each pass, but step 112 still runs, giving three
            // reports and a failure count of 3.
            trap.step(110, [&] { throw Failure(53, u"File not found"_s); });
            trap.step(112, [&] { done += QString::number(pass); });
        }
        QCOMPARE(done, (QStringList{u"1"_s, u"2"_s, u"3"_s}));
        QCOMPARE(reports.size(), 3);
        for (const Reported& r : reports) {
            QCOMPARE(r.label, 110);
            QCOMPARE(r.procedureId, u"KORVA11/7/2013.Form1.PushButton3_Click"_s);
        }
        QCOMPARE(trap.failures(), 3);
        QCOMPARE(trap.lastFailedLabel(), 110);
    }

    void failureWhileReportingDoesNotEscape()
    {
        Trap trap([](const QString&, int, const QString&,
                     const QString&) { throw std::runtime_error("box broke"); },
                  u"P"_s);
        // An int is thrown and the reporter throws too, yet step() returns false without letting
        // either escape, and the failure is still counted.
        QVERIFY(!trap.step(100, [] { throw 42; }));
        QCOMPARE(trap.failures(), 1);
    }
};

TONQUILL_TEST_MAIN(TrapTest)
#include "test_trap.moc"
