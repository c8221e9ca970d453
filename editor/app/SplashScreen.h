#pragma once
// SplashScreenWnd: the start-up picture, a borderless window centred on the screen that
// goes after one second or at the first key or mouse press anywhere in the program (the
// press is still handled as usual). Shown at most once per process.
#include <QPixmap>
#include <QWidget>

namespace vyx {

class SplashScreenWnd : public QWidget {
    Q_OBJECT
public:
    // Enabled by start-up when the command line allows it.
    static void EnableSplashScreen(bool enable);
    // Shows the window unless disabled, already shown or the picture is missing.
    static void ShowSplashScreen(const QPixmap& picture);
    // The window while it shows, else none.
    static SplashScreenWnd* Current();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    explicit SplashScreenWnd(const QPixmap& picture);
    ~SplashScreenWnd() override;
    void HideSplashScreen();

    QPixmap picture_;
    int timerId_ = 0;
};

}  // namespace vyx
