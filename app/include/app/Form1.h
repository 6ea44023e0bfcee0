/*
 * Declares the main window, which gets everything from outside through one Form1Services bundle
 * and owns the input file list and the common dialog. Its push buttons, list, frame, text box and
 * the form itself each have a hover handler that feeds applyHoverRule. The pointer shape is kept
 * alongside an optional custom hand cursor read from m_handCursorPath.
 */
#pragma once

#include "app/PointerShape.h"
#include "filelist/CommonDialog.h"
#include "filelist/FileListModel.h"
#include "sys/Desktop.h"
#include "sys/Trap.h"

#include <QCursor>
#include <QWidget>

#include <functional>
#include <optional>

class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace tonquill {

class FileListView;
class SettingsStore;

// Holds references to the desktop and the settings store, so both must outlive the form; main
// keeps them as locals declared before the window.
struct Form1Services {
    Desktop& desktop;
    SettingsStore& settings;
    QString applicationDir;
    QString supportAddress;
    QUrl homePage;
    // main passes EndProgramNow here, so calling this ends the process rather than returning.
    std::function<void()> endProgram;
};

// The main window: its controls, its start-up sequence and its handlers.
class Form1 final : public QWidget {
    Q_OBJECT
public:
    explicit Form1(Form1Services services, QWidget* parent = nullptr);

    // The start-up sequence; runs before the window is shown.
    void Form_Load();

    [[nodiscard]] FileListModel& fileList() { return m_fileList; }
    [[nodiscard]] PointerShape pointerShape() const { return m_pointerShape; }
    void setPointerShape(PointerShape shape);
    // True only when handCursor() yields a cursor.
    [[nodiscard]] bool hasCustomPointerImage() const { return handCursor().has_value(); }

    FileListView* ListView1;
    QProgressBar* ProgressBar1;
    QGroupBox* Frame1;
    QLineEdit* Text1;
    QPushButton* PushButton4;
    QPushButton* PushButton1;
    QPushButton* PushButton3;
    QPushButton* PushButton2;
    QPushButton* PushButton8;
    QPushButton* PushButton9;

public Q_SLOTS:
    void PushButton1_Click();
    void PushButton2_Click();
    void PushButton3_Click();
    void PushButton4_Click();
    void PushButton8_Click();
    void PushButton9_Click();
    void ListView1_OLEDragDrop(const QStringList& paths);
    void ListView1_KeyDown(int key, Qt::KeyboardModifiers modifiers);

    // The hover rule: a hand over the push buttons, the ordinary pointer over
    // the rest; the hourglass is never replaced. The progress bar has none.
    void PushButton1_MouseMove();
    void PushButton2_MouseMove();
    void PushButton3_MouseMove();
    void PushButton4_MouseMove();
    void PushButton8_MouseMove();
    void PushButton9_MouseMove();
    void Form_MouseMove();
    void ListView1_MouseMove();
    void Frame1_MouseMove();
    void Text1_MouseMove();
    void ListView1_DblClick();
    void Text1_Change();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void layOutControls();
    void connectHandlers();
    void watchMouseMoves();
    void applyHoverRule(PointerShape wanted);
    void Form_Unload();
    [[nodiscard]] Trap::Report errorReport();
    [[nodiscard]] const std::optional<QCursor>& handCursor() const;

    Form1Services m_services;
    FileListModel m_fileList;
    CommonDialog CommonDialog1;
    PointerShape m_pointerShape = PointerShape::Default;
    QString m_handCursorPath;
    // Mutable, so the const handCursor() may record its attempt and its result here.
    mutable bool m_handCursorTried = false;
    mutable std::optional<QCursor> m_handCursor;
    bool m_centeredWithFrame = false;
};

} // namespace tonquill
