#pragma once
// The splash window shown while the program creates its modules and windows.

#include <QWidget>

class QLabel;
class QTimer;

namespace vz::app {

class TfBanner final : public QWidget {
    Q_OBJECT
public:
    static constexpr int DisplayMs = 2000; // the splash stays at least this long

    explicit TfBanner(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QTimer* Timer1 = nullptr; // one shot, started when the window is created

    // Shows the window and paints it at once, before the caller starts its long work.
    void ShowNow();
    // Processes window messages until Timer1 has fired (returns at once when it has).
    void WaitForTimer();

    // The picture of the splash: the program's name on the maker's colours.
    static QPixmap MakePicture();

public slots:
    void Timer1Timer();
};

} // namespace vz::app
