#pragma once
// The Pattern List: a child window of the main window through which the pattern commands
// let the modeller choose a stored pattern. Its answer is the chosen name, or
// "CANCEL" when the modeller declined. The one wait of the program lives here: a command
// awaits the answer through a local event loop, and the main window stays usable meanwhile.
#include "store/SystemSession.h"

#include <QWidget>

#include <string>

class QComboBox;
class QLabel;
class QPushButton;

class PatternListWindow : public QWidget {
public:
    static constexpr const char* kCaption = "Pattern List";

    // The loaded dialog; null when it is not loaded.
    static PatternListWindow* Loaded();
    // Loads the dialog once (placed over the current diagram window, the list filled) and
    // shows it; a loaded dialog is left as it is.
    static PatternListWindow& Load(const SystemSession& session);
    // Loads the dialog and waits until one of its handlers sets the answer; returns it.
    static std::string AwaitChoice(const SystemSession& session);

    ~PatternListWindow() override;

    void cmdOpen_Click();
    void cmdCancel_Click();
    // Closing the window any way counts as Cancel.
    void Form_Unload();
    // Enter opens the selected entry; any other key answers "CANCEL" and leaves the dialog
    // open.
    void lstboxPatterns_KeyDown(int keyCode);

    QLabel* Label1 = nullptr;
    QComboBox* lstboxPatterns = nullptr;
    QPushButton* cmdOpen = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit PatternListWindow(const SystemSession& session);
    void Form_Load();
    // Ends every wait: the answer is set.
    static void Answered();
    // Unloads the dialog (the window goes once the current event is handled).
    void Unload();
    const SystemSession& session_;
    bool unloading_ = false;
};
