#pragma once
// The copy an earlier report kept only as its Report.xml is rebuilt in for a carry-over: a folder of
// the run's own in the program's private temporary folder (never one of the user's), removed once
// the carry-over from it is over.

#include <QString>

#include <optional>

class QWidget;

namespace vz {

// A fresh folder for the copy, the one before removed; none, after the warning, when it cannot be made.
std::optional<QString> MakeEarlierCopy(QWidget* window);
// Removes the copy, if there is one.
void DropEarlierCopy();

// Removes the copy as the checks of an earlier report are left, unless they kept it for the
// carry-over: a check that stops, a refusal or a fault leave nothing behind.
class EarlierCopyGuard {
public:
    EarlierCopyGuard() = default;
    EarlierCopyGuard(const EarlierCopyGuard&) = delete;
    EarlierCopyGuard& operator=(const EarlierCopyGuard&) = delete;
    ~EarlierCopyGuard()
    {
        if (!kept_)
            DropEarlierCopy();
    }

    // The folder the lines carry over from: the copy, if it is one, stays for them.
    QString keep(const QString& folder)
    {
        kept_ = true;
        return folder;
    }

private:
    bool kept_ = false;
};

} // namespace vz
