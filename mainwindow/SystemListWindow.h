#pragma once
// The System List: a child window of the main window listing the stored systems that are
// not marked deleted. It is not awaited: Open returns at once, and the list's own Open
// button closes the open system and opens the chosen one. Until then the open system keeps
// its name, so work done while the list is up is stored under it.
#include <QWidget>

#include <string>

class MainWindow;
class QComboBox;
class QLabel;
class QPushButton;
struct SystemSession;

class SystemListWindow : public QWidget {
    Q_OBJECT
public:
    // Loads the list over the current diagram window (a list already open is reloaded); it
    // works on the main window's open system.
    static SystemListWindow* Load(MainWindow& main);
    // The loaded list; null when none is loaded.
    static SystemListWindow* Instance();

    QLabel* lblSystem() const { return lblSystem_; }
    QComboBox* lstboxSystems() const { return lstboxSystems_; }
    QPushButton* cmdOkay() const { return cmdOkay_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }

    void Form_Load();
    // Opens the chosen system (closing the open one first) unless it is the open one.
    void cmdOkay_Click();
    void cmdCancel_Click();
    // Enter opens the chosen entry; other keys move in the list.
    void lstboxSystems_KeyDown(int KeyCode);
    // Unloads the list; the open system stays open unless Open chose another.
    void Form_Unload();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit SystemListWindow(MainWindow& main);

    MainWindow& main_;
    SystemSession& session_;  // the main window's open system
    QLabel* lblSystem_;
    QComboBox* lstboxSystems_;
    QPushButton* cmdOkay_;
    QPushButton* cmdCancel_;
    bool unloaded_ = false;
};
