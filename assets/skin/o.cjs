/* Tonquill's own skin: slate text, soft blue-grey edges and one teal accent
   on the window's button-face grey. It keeps the window's fonts and sizes. */

QPushButton {
    color: #1f2d3a;
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #ffffff, stop: 1 #e4e9ee);
    border: 1px solid #9eabb8;
    border-radius: 4px;
    padding: 0px 6px;
}
QPushButton:hover {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #ffffff, stop: 1 #d9e6f0);
    border-color: #4b87b3;
}
QPushButton:pressed {
    background: #cfdde9;
    border-color: #2f6f9f;
}
QPushButton:focus {
    border-color: #2f6f9f;
}
QPushButton:disabled {
    color: #8c97a2;
}

/* "Start Converting" is the one action the window exists for. */
QPushButton#PushButton2 {
    color: #ffffff;
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #3f9a92, stop: 1 #2c7a74);
    border-color: #246660;
}
QPushButton#PushButton2:hover {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #48aaa1, stop: 1 #318780);
}
QPushButton#PushButton2:pressed {
    background: #2a726c;
}

QTreeView {
    background: #ffffff;
    color: #1f2d3a;
    border: 1px solid #9eabb8;
    border-radius: 3px;
    selection-background-color: #2f6f9f;
    selection-color: #ffffff;
}
QHeaderView {
    background: #e7ecf1;
    border: none;
}
QHeaderView::section {
    background: #e7ecf1;
    color: #1f2d3a;
    border: none;
    border-bottom: 1px solid #c5cfd8;
    padding: 1px 4px;
}

QGroupBox {
    color: #1f2d3a;
    border: 1px solid #b7c2cc;
    border-radius: 4px;
    margin-top: 7px;
}
QGroupBox::title {
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 6px;
    padding: 0px 3px;
}

QLineEdit {
    background: #ffffff;
    color: #1f2d3a;
    border: 1px solid #9eabb8;
    border-radius: 3px;
    padding: 0px 3px;
    selection-background-color: #2f6f9f;
    selection-color: #ffffff;
}
QLineEdit:focus {
    border-color: #2f6f9f;
}

QProgressBar {
    background: #ffffff;
    border: 1px solid #9eabb8;
    border-radius: 4px;
}
QProgressBar::chunk {
    background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 #3f9a92, stop: 1 #2f6f9f);
    border-radius: 3px;
}

QMessageBox, QInputDialog, QFileDialog {
    background: palette(button);
}
