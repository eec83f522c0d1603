#pragma once
// The progress windows a command shows, as the user sees them: each window's caption, how far its
// bar was seen to stand each time it moved, and its length.

#include <QList>
#include <QObject>
#include <QString>

namespace vz::support {

struct ProgressSeen {
    QString caption;
    QList<int> positions; // the bar's value after each move, in order
    int maximum = 0;      // the bar's length at its last move
};

// Every run's window shown at once while it lives, as it is of a command that lasts, whatever the
// test's own commands take.
class ProgressShownAtOnce final {
public:
    ProgressShownAtOnce();
    ~ProgressShownAtOnce();
    ProgressShownAtOnce(const ProgressShownAtOnce&) = delete;
    ProgressShownAtOnce& operator=(const ProgressShownAtOnce&) = delete;

private:
    int was_;
};

// Watches every progress window ("fProgressBar") shown while it lives, each run's shown at once.
class ProgressWatch final : public QObject {
public:
    ProgressWatch();
    ~ProgressWatch() override;

    const QList<ProgressSeen>& seen() const { return seen_; }
    QStringList captions() const;
    void clear() { seen_.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ProgressShownAtOnce atOnce_;
    QList<ProgressSeen> seen_;
};

} // namespace vz::support
