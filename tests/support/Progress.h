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

// Watches every progress window ("fProgressBar") shown while it lives.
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
    QList<ProgressSeen> seen_;
};

} // namespace vz::support
