#pragma once
// The modeless window that shows how far a long operation has got, one step per item.

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>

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

// A long command's progress window for as long as the run lives: `steps` steps long, with its
// caption, freed on every way out. It shows once the run has gone on for `showAfter()` ms, at the
// step that finds it so: a command done sooner shows no window, which would only flash, and its
// showing would repaint the window the user works in, as it is no longer the active one. A run
// begun inside another (a rebuild inside a building, a building inside a report's opening) adds
// its steps to that run's window and keeps its caption, so the user sees one window that fills
// once.
class ProgressRun final {
public:
    ProgressRun(const QString& caption, int steps);
    ~ProgressRun();
    ProgressRun(const ProgressRun&) = delete;
    ProgressRun& operator=(const ProgressRun&) = delete;

    // One step of the window shown; nothing while no run shows one. The work reports its steps
    // this way wherever it runs, without knowing which command it serves.
    static void step();

    // How long a run goes on before its window shows; 0 shows it at once, painted before the
    // work starts.
    static constexpr int DefaultShowAfter = 500;
    static int showAfter();
    static void setShowAfter(int ms);

private:
    // Over the window the user works in, so that it stands in front of it; gone with that
    // window should the command close it.
    QPointer<TfProgressBar> own_; // null for a run inside another
    bool inner_ = false;
};

} // namespace vz
