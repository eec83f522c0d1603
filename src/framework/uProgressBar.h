#pragma once
// The modeless window that shows how far a long operation has got, one step per item.

#include <QDialog>
#include <QElapsedTimer>

class QProgressBar;

namespace vz {

class TfProgressBar final : public QDialog {
    Q_OBJECT
public:
    explicit TfProgressBar(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    // Starts a run of `max` steps from the beginning.
    void setMax(int max);
    int max() const;
    // One step forward, shown at once (the long operations run on the GUI thread and would
    // otherwise leave the window unpainted): a run's first step, then at most one in
    // `RepaintInterval` ms. Stops at the maximum.
    void stepIt();
    int position() const;
    void setPosition(int position);

    QProgressBar* ProgressBar1;

    static constexpr int RepaintInterval = 40;

private:
    QElapsedTimer painted_; // since the bar was last painted; invalid before a run's first step
};

} // namespace vz
