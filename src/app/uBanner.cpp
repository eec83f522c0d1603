/*
 * Paints the splash and keeps it up for a minimum time before the program's event loop runs. The
 * constructor draws the picture and starts the timer, ShowNow() puts the window on the screen, and
 * WaitForTimer() later processes events until the timer has fired. Time spent between those two
 * calls counts towards the minimum.
 */
#include "app/uBanner.h"

#include "platform/Settings.h"

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace vz::app {

namespace {
constexpr int BannerWidth = 600;
constexpr int BannerHeight = 400;
} // namespace

TfBanner::TfBanner(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(u"fBanner"_s);
    setFixedSize(BannerWidth, BannerHeight);

    Image1 = new QLabel(this);
    Image1->setObjectName(u"Image1"_s);
    Image1->setGeometry(0, 0, BannerWidth, BannerHeight);
    Image1->setPixmap(MakePicture());

    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
    Timer1->setSingleShot(true);
    Timer1->setTimerType(Qt::PreciseTimer); // a coarse timer may fire up to 5 % early
    Timer1->setInterval(DisplayMs);
    connect(Timer1, &QTimer::timeout, this, &TfBanner::Timer1Timer);
    Timer1->start();
}

void TfBanner::Timer1Timer()
{
    Timer1->stop();
}

void TfBanner::ShowNow()
{
    show();
    raise();
    // Paints immediately; update() would only queue a paint event.
    repaint();
    QCoreApplication::processEvents();
}

void TfBanner::WaitForTimer()
{
    // The timeout is delivered only while events are processed, so a plain sleep here would never
    // see the timer end.
    while (Timer1->isActive())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
}

QPixmap TfBanner::MakePicture()
{
    QPixmap picture(BannerWidth, BannerHeight);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient background(0, 0, 0, BannerHeight);
    background.setColorAt(0.0, QColor(0x1d, 0x3f, 0x72));
    background.setColorAt(1.0, QColor(0x3f, 0x7c, 0xc0));
    // A new pixmap starts with undefined pixels, so the fill has to cover all of it first.
    p.fillRect(picture.rect(), background);

    p.setPen(QPen(QColor(255, 255, 255, 90), 2));
    // The frame's sides run at x 12 and x 587 of the 600 pixels.
    p.drawRect(picture.rect().adjusted(12, 12, -13, -13));

    p.setPen(Qt::white);
    QFont title = QApplication::font();
    title.setPointSize(40);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(0, 110, BannerWidth, 100), Qt::AlignCenter, u"Ведар:Звіт"_s);

    QFont small = QApplication::font();
    small.setPointSize(11);
    p.setFont(small);
    p.drawText(QRect(30, 300, BannerWidth - 60, 60), Qt::AlignCenter | Qt::TextWordWrap,
               settings::versionLabel());
    return picture;
}

} // namespace vz::app
