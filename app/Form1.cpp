/*
 * Builds the main window of a WAV conversion program, lays its controls out in twips converted to
 * pixels, and connects each button and list event to a handler. After construction, Form_Load
 * centres the window, applies the skin, notes the hand cursor, opens the home page and splash, and
 * restores the output folder. Each of those steps is wrapped in SkipOnFailure, so one failure does
 * not stop the rest. Handlers pass the file list, settings, desktop services and an error-report
 * callback to helper routines, and closing the window calls the injected endProgram.
 */
#include "app/Form1.h"

#include "app/AppIcon.h"
#include "app/ArialFont.h"
#include "app/Background.h"
#include "app/CenterForm.h"
#include "app/CursorFile.h"
#include "app/ErrorReport.h"
#include "app/FileListView.h"
#include "app/HomePage.h"
#include "app/PlainFrameStyle.h"
#include "app/Skin.h"
#include "app/SkipOnFailure.h"
#include "app/Splash.h"
#include "app/Twips.h"
#include "convert/BatchConversion.h"
#include "convert/OutputFolder.h"
#include "filelist/AddDroppedPaths.h"
#include "filelist/AddFolderByExtension.h"
#include "filelist/AddFromOpenDialog.h"
#include "filelist/AddSampleFiles.h"
#include "sys/EventPump.h"
#include "sys/PathHelpers.h"
#include "sys/SettingsStore.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace tonquill {

Form1::Form1(Form1Services services, QWidget* parent)
    // Only the hints named here: without CustomizeWindowHint the platform adds
    // its defaults, a maximise button that cannot grow a fixed-size window among them.
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_services(std::move(services))
{
    // Controls must exist before their signals are connected.
    layOutControls();
    connectHandlers();
    watchMouseMoves();
}

void Form1::layOutControls()
{
    // Every size below is given in twips and converted for this widget.
    const auto px = [this](int twips) { return TwipsToPixels(twips, *this); };
    // The fixed size matches the window hints, which offer no maximise button.
    setFixedSize(px(8040), px(4995));
    FillBackground(*this, Qt::white, Qt::black);
    setFont(ArialBold(9));

    ListView1 = new FileListView(m_fileList, this);
    ListView1->setGeometry(px(120), px(120), px(7800), px(1815));
    ListView1->setToolTip(Form1::tr("Drag and drop files here. Double-click item to remove it. "
                                    "Move bar to right and out of window to reveal full names."));

    // Screen readers get the controls' own words.
    ListView1->setAccessibleName(Form1::tr("WAV File(s)"));
    // The description repeats the tooltip, so screen readers get the drag-and-drop and removal
    // hints.
    ListView1->setAccessibleDescription(ListView1->toolTip());

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setAccessibleName(Form1::tr("Conversion progress"));
    ProgressBar1->setGeometry(px(120), px(4470), px(7800), px(405));
    // The range is a percentage, and PushButton2's hook rounds each reported percent into it.
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    Frame1 = new QGroupBox(Form1::tr("Save Results To This Folder"), this);
    Frame1->setGeometry(px(120), px(3000), px(7800), px(810));
    FillBackground(*Frame1, Qt::white, Qt::black);
    // Owned by the frame; the style's own tint would make the inside off-white.
    auto* frameStyle = new PlainFrameStyle;
    // setStyle does not take ownership, so parenting the style to the frame deletes it together
    // with the frame.
    frameStyle->setParent(Frame1);
    Frame1->setStyle(frameStyle);

    Text1 = new QLineEdit(Frame1);
    // The line edit has no label of its own, so it borrows the frame's title.
    Text1->setAccessibleName(Frame1->title());
    Text1->setGeometry(px(240), px(300), px(6630), px(345));

    const QFont buttonFont = ArialBold(11.25);
    // The helper takes geometry in twips, and every button it makes shares one larger bold font.
    auto button = [&](QWidget* container, const QString& caption, QRect twips) {
        auto* b = new QPushButton(caption, container);
        b->setFont(buttonFont);
        b->setGeometry(px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height()));
        return b;
    };
    PushButton4 = button(Frame1, u"..."_s, {6960, 300, 600, 345});
    PushButton4->setAccessibleName(Form1::tr("Choose the output folder"));
    PushButton1 = button(this, Form1::tr("Add WAV File(s)"), {120, 2040, 3840, 405});
    PushButton3 = button(this, Form1::tr("Add All WAV File(s) In Folder"), {4080, 2040, 3840, 405});
    PushButton2 = button(this, Form1::tr("Start Converting"), {120, 3930, 7800, 405});
    PushButton8 = button(this, Form1::tr("Clear List"), {120, 2550, 3840, 405});
    PushButton9 = button(this, Form1::tr("Load Sample/Example Files"), {4080, 2550, 3840, 405});

    // The controls' names, for the skin's selectors and for tests that look controls up.
    const QList<QPair<QWidget*, const char*>> names{
        {ListView1, "ListView1"},     {ProgressBar1, "ProgressBar1"},
        {Frame1, "Frame1"},           {Text1, "Text1"},
        {PushButton4, "PushButton4"}, {PushButton1, "PushButton1"},
        {PushButton3, "PushButton3"}, {PushButton2, "PushButton2"},
        {PushButton8, "PushButton8"}, {PushButton9, "PushButton9"}};
    // Object names come from the table above, so a renamed control must change there too.
    for (const auto& [control, name] : names)
        control->setObjectName(QLatin1StringView(name));

    const QList<QWidget*> tabOrder{ListView1,   ProgressBar1, Frame1,      Text1,       PushButton4,
                                   PushButton1, PushButton3,  PushButton2, PushButton8, PushButton9};
    // Consecutive pairs are chained, so 10 widgets give 9 setTabOrder calls.
    for (qsizetype i = 0; i + 1 < tabOrder.size(); ++i)
        setTabOrder(tabOrder.at(i), tabOrder.at(i + 1));
}

void Form1::connectHandlers()
{
    connect(PushButton1, &QPushButton::clicked, this, &Form1::PushButton1_Click);
    connect(PushButton2, &QPushButton::clicked, this, &Form1::PushButton2_Click);
    connect(PushButton4, &QPushButton::clicked, this, &Form1::PushButton4_Click);
    connect(PushButton3, &QPushButton::clicked, this, &Form1::PushButton3_Click);
    connect(PushButton8, &QPushButton::clicked, this, &Form1::PushButton8_Click);
    connect(PushButton9, &QPushButton::clicked, this, &Form1::PushButton9_Click);
    connect(ListView1, &FileListView::oleDragDrop, this, &Form1::ListView1_OLEDragDrop);
    connect(ListView1, &FileListView::keyDown, this, &Form1::ListView1_KeyDown);
    connect(ListView1, &FileListView::dblClick, this, &Form1::ListView1_DblClick);
    connect(Text1, &QLineEdit::textChanged, this, &Form1::Text1_Change);
}

void Form1::keyPressEvent(QKeyEvent* event)
{
    // Outside a dialog a button takes only Space; Enter presses the focused
    // button too, so the whole window can be worked from the keyboard.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on a focused button animates a click, which also emits clicked. Any other key or
    // focused widget takes the default path.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()); enter && button) {
        button->animateClick();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form1::Form_Load()
{
    const QString& appDir = m_services.applicationDir;
    CenterForm(*this);
    setWindowTitle(u"Tonquill"_s);
    setWindowIcon(MakeApplicationIcon());
    SkipOnFailure("the skin", [&] { ApplySkin(*this, appDir); });
    SkipOnFailure("the hand cursor", [&] {
        const QString cursorPath = BesideProgram(appDir, u"HAND-M.CUR"_s);
        // Only the path is kept here; handCursor decodes the file later.
        if (FileExists(cursorPath))
            m_handCursorPath = cursorPath;
    });
    SkipOnFailure("the home page", [&] { MaybeOpenHomePage(m_services.desktop, m_services.homePage); });
    SkipOnFailure("the splash window", [&] { SplashShow(m_services.settings, appDir); });
    // The header text's leading space is part of the translated string.
    m_fileList.setColumnHeader(Form1::tr(" WAV File(s)"));
    ListView1->setColumnWidth(0, TwipsToPixels(7000, *this));

    QString defaultFolder;
    // If the desktop folder cannot be found, the fallback stays empty.
    SkipOnFailure("the desktop folder", [&] { defaultFolder = GetDesktopFolder(); });
    SkipOnFailure("the stored output folder", [&] {
        // A stored value wins over the desktop folder. Setting the text fires Text1_Change, which
        // writes the value straight back to the settings.
        Text1->setText(
            m_services.settings.ReadSetting(TonquillAppKey, TonquillSection, u"Text1"_s, defaultFolder));
    });
}

void Form1::closeEvent(QCloseEvent* event)
{
    event->accept();
    // The event is accepted before Form_Unload runs, because that call ends the program.
    Form_Unload();
}

void Form1::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Start-up centres the window before it has a title bar; once the window
    // manager has framed it, centre the whole frame, once.
    if (!m_centeredWithFrame && frameGeometry().size() != size()) {
        // The flag is set before centring, because CenterForm moves the window and calls moveEvent
        // again.
        m_centeredWithFrame = true;
        CenterForm(*this);
    }
}

void Form1::Form_Unload()
{
    m_services.endProgram();
}

void Form1::setPointerShape(PointerShape shape)
{
    // Each cycle of a run asks for the hourglass again; setting the shape
    // already shown would still cost a request to the display server, and
    // waking it, for every file.
    if (shape == m_pointerShape)
        return;
    m_pointerShape = shape;
    switch (shape) {
    case PointerShape::Hourglass:
        setCursor(Qt::WaitCursor);
        break;
    case PointerShape::Custom:
        // The arrow stands in when there is no hand cursor file or it would not decode.
        setCursor(handCursor().value_or(QCursor(Qt::ArrowCursor)));
        break;
    case PointerShape::Default:
        setCursor(Qt::ArrowCursor);
        break;
    }
    // The text box has a pointer of its own (the I-beam), which the hourglass
    // and the hand cover too.
    Text1->setCursor(shape == PointerShape::Default ? QCursor(Qt::IBeamCursor) : cursor());
}

const std::optional<QCursor>& Form1::handCursor() const
{
    // Decoded when first needed, not at start-up: the window shows sooner.
    if (!m_handCursorPath.isEmpty() && !m_handCursorTried) {
        // The attempt is marked before decoding, so a file that fails is not decoded again on
        // every call.
        m_handCursorTried = true;
        SkipOnFailure("the hand cursor", [&] {
            // The cursor is scaled for this window's device pixel ratio at first use and not
            // rescaled afterwards.
            m_handCursor = LoadCursorFile(m_handCursorPath, devicePixelRatioF());
            if (!m_handCursor)
                qWarning("Tonquill: %s is not a cursor file; the arrow stands in for the hand",
                         qUtf8Printable(m_handCursorPath));
        });
    }
    return m_handCursor;
}

Trap::Report Form1::errorReport()
{
    // The callback captures this, so it must not outlive the form.
    return [this](const QString& procedureId, int label, const QString& description, const QString& details) {
        ShowErrorReport(m_services.desktop, m_services.supportAddress, procedureId, label, description,
                        details);
    };
}

void Form1::PushButton1_Click()
{
    // The pump's maybeYield is handed down, so long additions can let the event loop run.
    EventPump pump;
    AddFilesFromOpenDialog(CommonDialog1, m_services.desktop, m_fileList, errorReport(), NativePathStyle,
                           [&pump] { pump.maybeYield(); });
}

void Form1::PushButton2_Click()
{
    // The hooks are, in order: item count, item text by position, output folder, progress percent
    // and pointer shape.
    BatchHooks hooks{
        [this] { return m_fileList.count(); },
        [this](int position) { return m_fileList.itemText(position); },
        [this] { return Text1->text(); },
        [this](double percent) { ProgressBar1->setValue(qRound(percent)); },
        [this](bool hourglass) {
            setPointerShape(hourglass ? PointerShape::Hourglass : PointerShape::Default);
        },
    };
    // The batch runs to its end inside this click handler.
    BatchConversion(m_services.desktop, errorReport(), std::move(hooks), m_services.applicationDir).run();
}

void Form1::PushButton3_Click()
{
    EventPump pump;
    FolderScanHooks hooks{
        [this](bool hourglass) {
            setPointerShape(hourglass ? PointerShape::Hourglass : PointerShape::Default);
        },
        [&pump] { pump.maybeYield(); },
    };
    // The form itself is passed as the parent for whatever the scan shows.
    AddFolderByExtension(m_services.desktop, m_services.settings, m_fileList, this, errorReport(), hooks);
}

void Form1::PushButton4_Click()
{
    // The chosen folder goes into Text1, whose change handler stores it.
    BrowseOutputFolder(m_services.desktop, this, errorReport(),
                       [this](const QString& folder) { Text1->setText(folder); });
}

void Form1::PushButton8_Click()
{
    // If clearing fails, the trap reports this procedure id and step 100 through the error report.
    Trap trap(errorReport(), u"KORVA11/7/2013.Form1.PushButton8_Click"_s);
    trap.step(100, [&] { m_fileList.clear(); });
}

void Form1::PushButton9_Click()
{
    AddSampleFiles(m_services.desktop, m_fileList, m_services.applicationDir, errorReport());
}

void Form1::ListView1_OLEDragDrop(const QStringList& paths)
{
    // The drop has no trap of its own: what could not be read is told once,
    // after the last path, and the drop goes on without it.
    EventPump pump;
    // The problems stay empty if AddDroppedPaths itself fails, so then no message is shown.
    ScanProblems problems;
    SkipOnFailure("part of the drop",
                  [&] { problems = AddDroppedPaths(paths, m_fileList, [&pump] { pump.maybeYield(); }); });
    if (problems.any())
        m_services.desktop.showMessage(problems.describe(), u"Tonquill"_s, MessageButtons::Ok,
                                       MessageIcon::Warning, problems.details());
}

void Form1::ListView1_KeyDown(int key, Qt::KeyboardModifiers /*modifiers*/)
{
    // Only the Delete key removes an item; every other key is left to the view.
    if (key != Qt::Key_Delete)
        return;
    // The list's own handlers ignore every failure.
    SkipOnFailure("removing the item", [&] { ListView1->RemoveCurrentItem(); });
}

void Form1::ListView1_DblClick()
{
    // A double-click on the empty area also lands here, because FileListView's mouse press keeps
    // the current item.
    SkipOnFailure("removing the item", [&] { ListView1->RemoveCurrentItem(); });
}

void Form1::Text1_Change()
{
    // Each keystroke in the box writes the setting at once.
    m_services.settings.WriteSetting(TonquillAppKey, TonquillSection, u"Text1"_s, Text1->text());
}

} // namespace tonquill
