/*
 * Manages a single splash window through file-level state. gEnabled gates showing, gShown makes it
 * happen at most once per process, and gSplash points at the live window. The window installs an
 * application-wide event filter and a one-second timer. Either a press or the timer calls
 * HideSplashScreen, which clears gSplash and schedules the window's deletion.
 */
#include "editor/app/SplashScreen.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QTimerEvent>

namespace vyx {

namespace {
bool gEnabled = false;
bool gShown = false;
SplashScreenWnd* gSplash = nullptr;
}  // namespace

void SplashScreenWnd::EnableSplashScreen(bool enable) { gEnabled = enable; }

SplashScreenWnd* SplashScreenWnd::Current() { return gSplash; }

void SplashScreenWnd::ShowSplashScreen(const QPixmap& picture) {
    if (!gEnabled || gShown || gSplash || picture.isNull()) return;
    // gShown is set before the window exists and is never reset, so even a window that failed to
    // show is not tried again.
    gShown = true;
    gSplash = new SplashScreenWnd(picture);
    gSplash->show();
    gSplash->raise();
}

SplashScreenWnd::SplashScreenWnd(const QPixmap& picture)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      picture_(picture) {
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::ArrowCursor);
    // The device-independent size keeps the picture at its logical size on high-density screens.
    setFixedSize(picture_.deviceIndependentSize().toSize());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // The window is centred on the full geometry of the primary screen; without a screen, it
        // stays where it was made.
        move(area.center() - rect().center());
    }
    timerId_ = startTimer(1000);
    qApp->installEventFilter(this);  // sees every press first, as the message pre-translation did
}

SplashScreenWnd::~SplashScreenWnd() {
    if (qApp) qApp->removeEventFilter(this);
    // HideSplashScreen normally cleared gSplash already; this catches a deletion that did not go
    // through it.
    if (gSplash == this) gSplash = nullptr;  // never comes back
}

void SplashScreenWnd::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, picture_);
}

bool SplashScreenWnd::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::NonClientAreaMouseButtonPress:
            HideSplashScreen();
            break;
        default: break;
    }
    // The filter never consumes an event, so the press that closes the splash still reaches its
    // target.
    return QWidget::eventFilter(watched, event);  // the press is handled as usual
}

void SplashScreenWnd::timerEvent(QTimerEvent* event) {
    if (event->timerId() == timerId_) HideSplashScreen();
}

void SplashScreenWnd::HideSplashScreen() {
    // The id is zeroed after the timer is killed, so a second call does not kill the timer again.
    if (timerId_) killTimer(timerId_);
    timerId_ = 0;
    qApp->removeEventFilter(this);
    gSplash = nullptr;
    hide();
    // The window is deleted later rather than at once, because this may run inside its own
    // eventFilter or timerEvent.
    deleteLater();
    // The active window is repainted where the splash covered it.
    if (QWidget* main = QApplication::activeWindow()) main->update();
}

}  // namespace vyx
