/* Tonquill's own skin: slate text, soft blue-grey edges and one teal accent
   on the window's button-face colour. It keeps the window's fonts and sizes.

   Every rule that sets a background sets the text colour with it, or leaves
   both to the user's theme; the teal keeps white text at 4.5:1 or more. The
   rules name the main window's own controls, so the dialogs it owns keep the
   user's theme whole. */

tonquill--Form1 > QPushButton, QGroupBox#Frame1 > QPushButton {
    color: #1f2d3a;
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #ffffff, stop: 1 #e4e9ee);
    border: 1px solid #9eabb8;
    border-radius: 4px;
    padding: 0px 6px;
}
tonquill--Form1 > QPushButton:hover, QGroupBox#Frame1 > QPushButton:hover {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #ffffff, stop: 1 #d9e6f0);
    border-color: #4b87b3;
}
tonquill--Form1 > QPushButton:pressed, QGroupBox#Frame1 > QPushButton:pressed {
    background: #cfdde9;
    border-color: #2f6f9f;
}
tonquill--Form1 > QPushButton:focus, QGroupBox#Frame1 > QPushButton:focus {
    border-color: #2f6f9f;
}

/* "Start Converting" is the one action the window exists for. */
QPushButton#PushButton2 {
    color: #ffffff;
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #2b7f78, stop: 1 #1f6660);
    border-color: #1a5a55;
}
QPushButton#PushButton2:hover {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #2c8078, stop: 1 #23706a);
}
QPushButton#PushButton2:pressed {
    background: #1f6660;
}

QTreeView#ListView1 {
    background: #ffffff;
    color: #1f2d3a;
    border: 1px solid #9eabb8;
    border-radius: 3px;
    selection-background-color: #2f6f9f;
    selection-color: #ffffff;
}
QTreeView#ListView1 QHeaderView {
    background: #e7ecf1;
    border: none;
}
QTreeView#ListView1 QHeaderView::section {
    background: #e7ecf1;
    color: #1f2d3a;
    border: none;
    border-bottom: 1px solid #c5cfd8;
    padding: 1px 4px;
}

/* The frame's caption keeps the theme's text colour for the button face it
   stands on; only its edge is the skin's. */
QGroupBox#Frame1 {
    border: 1px solid #b7c2cc;
    border-radius: 4px;
    margin-top: 7px;
}
QGroupBox#Frame1::title {
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 6px;
    padding: 0px 3px;
}

QLineEdit#Text1 {
    background: #ffffff;
    color: #1f2d3a;
    border: 1px solid #9eabb8;
    border-radius: 3px;
    padding: 0px 3px;
    selection-background-color: #2f6f9f;
    selection-color: #ffffff;
}
QLineEdit#Text1:focus {
    border-color: #2f6f9f;
}

QProgressBar#ProgressBar1 {
    background: #ffffff;
    border: 1px solid #9eabb8;
    border-radius: 4px;
}
QProgressBar#ProgressBar1::chunk {
    background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 #2b7f78, stop: 1 #2f6f9f);
    border-radius: 3px;
}
