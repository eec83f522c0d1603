#pragma once
// The contents window of a consolidated interim report: its title page and statements, their
// check, save, Report.xml and printout.

#include "framework/ContentsForm.h"

#include <QPointer>
#include <QString>
#include <functional>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace vz {

class TfQZmist854Cons final : public ContentsForm {
    Q_OBJECT
public:
    // The new window becomes the current consolidated contents window (fQZmist854Cons()).
    explicit TfQZmist854Cons(QWidget* parent = nullptr);
    ~TfQZmist854Cons() override;

    // Controls, named as the program names them.
    QListWidget* lstZmist = nullptr;

    // One line per entry of QuarterConsForms with its window's caption.
    void FillContents();

    // Both entries' checks run; true only when both pass.
    bool Check() override;

    // ---- commands ----
    void lstZmistDblClick();
    void bSaveResultClick() override;
    void bShowReportClick() override;
    void bFromOldZvitClick() override;

    // Report.xml of the report into `folder`, replacing one of that name in any letter case.
    // Throws PlatformError when the title table cannot be read or the file cannot be written.
    void SaveResultToXML(const QString& folder);
    // Writes the printout; its path, or empty after the warning when the file cannot be written.
    QString WritePrintout();

    // The carry-over from an earlier report runs here when set.
    using FromOldZvitHandler = std::function<void(TfQZmist854Cons&)>;
    static void setFromOldZvitHandler(FromOldZvitHandler handler);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormShow();
    bool FormCloseQuery() override;
    void FormClose() override;
    bool saveReport(const QString& workDir, const QString& resultDir) override;
    QString entryCaption(int entry) const;

};

// The current consolidated contents window; null when none lives.
TfQZmist854Cons* fQZmist854Cons();

} // namespace vz
