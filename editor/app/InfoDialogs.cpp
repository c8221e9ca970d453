/*
 * Builds small dialogs whose input is kept nowhere and wraps three prompt-layer message boxes as
 * plain functions. Each constructor applies the shared look and lays out its widgets. Only the
 * standard buttons from DialogButtons and DatatypesDlg's OK and New Type buttons are connected.
 * Each message function turns the prompt's answer into a bool by comparing it with a single
 * expected answer.
 */
#include "editor/app/InfoDialogs.h"

#include "editor/app/DialogRunner.h"
#include "editor/app/Icons.h"
#include "platform/ui/Prompt.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vyx {

AboutDlg::AboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("About Tavik");
    setFont(QFont("Century Gothic", 8));
    ApplyDialogLook(*this);
    auto* layout = new QHBoxLayout(this);
    auto* icon = new QLabel(this);
    // The picture is painted at run time by AppPicture rather than loaded.
    icon->setPixmap(AppPicture());
    layout->addWidget(icon);
    layout->addWidget(new QLabel("Vyx CASE Tool Application Version 1.7", this));
    // Passing only Ok gives the About box a single button.
    layout->addWidget(DialogButtons(*this, QDialogButtonBox::Ok));
}

DatatypesDlg::DatatypesDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Datatypes");
    ApplyDialogLook(*this);
    auto* layout = new QHBoxLayout(this);
    auto* left = new QFormLayout;
    left->addRow("Datatypes :", new QPlainTextEdit(this));
    layout->addLayout(left);
    auto* column = new QVBoxLayout;
    // These five buttons are created without any connection.
    for (const char* text : {"Edit", "Cut", "copy", "paste", "Delete"}) column->addWidget(new QPushButton(text, this));
    auto* newType = new QPushButton("New Type", this);
    column->addWidget(newType);
    auto* ok = new QPushButton("OK", this);
    column->addWidget(ok);
    column->addWidget(new QPushButton("Cancel", this));  // has no action
    layout->addLayout(column);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // New Type runs NewDataTypeDlg modally as a child of this dialog, and the result of that run
    // is ignored.
    connect(newType, &QPushButton::clicked, this, [this] {
        NewDataTypeDlg dialog(this);
        RunModal(dialog);
    });
}

NewDataTypeDlg::NewDataTypeDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("New data type");
    ApplyDialogLook(*this);
    auto* layout = new QFormLayout(this);
    layout->addRow("Name :", new QLineEdit(this));
    auto* group = new QGroupBox("Type", this);
    // Both radio buttons share this group box as parent, so checking one clears the other; neither
    // starts checked.
    auto* row = new QHBoxLayout(group);
    auto* enumeration = new QRadioButton("Enumeration", group);
    row->addWidget(enumeration);
    row->addWidget(new QRadioButton("Typedef", group));
    layout->addRow(group);
    auto* elements = new QComboBox(this);
    // An editable combo box lets elements be typed in as well as picked.
    elements->setEditable(true);
    layout->addRow("Elements :", elements);
    layout->addRow("Comment :", new QLineEdit(this));
    layout->addRow(DialogButtons(*this));
}

void ShowXorInAutoError() {
    // The embedded newline forces the message onto two lines.
    ui::MsgBox("The XOR ARC is not available in \nAUTO mode.", ui::Buttons::OK, ui::Icon::Critical,
               "Vyx Error!!");
}

bool AskNewVersion() {
    // Only Yes gives true; every other answer gives false.
    return ui::MsgBox("Create a NEW version of this scheme?", ui::Buttons::YesNo, ui::Icon::Question, "Vyx",
                      2) == ui::Answer::Yes;
}

bool ConfirmDestroyVersion() {
    // Only OK gives true; every other answer gives false.
    return ui::MsgBox("Pressing OK will destroy the old version of this scheme", ui::Buttons::OKCancel,
                      ui::Icon::Exclamation, "Vyx Warning! ", 2) == ui::Answer::OK;
}

}  // namespace vyx
