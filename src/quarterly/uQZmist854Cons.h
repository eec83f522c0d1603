#pragma once
// The contents window of a consolidated interim report: the generic contents window over its
// contents record, its title page and statements on a plain list kept in QuarterConsForms.

#include "framework/contents/ContentsWindow.h"

#include <QPointer>
#include <QString>
#include <functional>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace vz {

class TfQZmist854Cons final : public ContentsWindow {
    Q_OBJECT
public:
    // The new window becomes the current consolidated contents window (fQZmist854Cons()).
    explicit TfQZmist854Cons(QWidget* parent = nullptr);
    ~TfQZmist854Cons() override;

    // Controls, named as the program names them: the contents list.
    QListWidget* lstZmist = nullptr;

    // One line per entry of QuarterConsForms with its window's caption.
    void FillContents();

    // ---- commands ----
    void lstZmistDblClick();
    void bFromOldZvitClick() override;

    // The carry-over from an earlier report runs here when set.
    using FromOldZvitHandler = std::function<void(TfQZmist854Cons&)>;
    static void setFromOldZvitHandler(FromOldZvitHandler handler);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormShow();
    void FormClose() override;
};

// The current consolidated contents window; null when none lives.
TfQZmist854Cons* fQZmist854Cons();

} // namespace vz
