#pragma once
// The contents window of an older annual report (report years before 2010): the generic contents
// window over the kind's record (older::Record), with the rules the kind adds: the notice of a line
// not required of a private placement, given on a double click even on a disabled line; the
// publication button; the caption and the title page on showing.

#include "annual/older/OlderAnnualContents.h"
#include "framework/contents/ContentsWindow.h"

#include <QString>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vz::data {
class DataSet;
}

namespace vz {

class TfATitlist;

class TfAZmist final : public ContentsWindow {
    Q_OBJECT
public:
    // The new window becomes the program's older annual contents window (fAZmist()).
    explicit TfAZmist(QWidget* parent = nullptr);
    ~TfAZmist() override;

    // Controls, named as the program names them; line i of the contents list (clbZmist) is line i
    // of the record.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPlainTextEdit* dbmPrim = nullptr; // the notes of the contents table
    QFrame* pButtons = nullptr;
    QPushButton* bNewspaperPrint = nullptr; // enabled by the contents building

    // The contents of a report from its record, over the context's folder; the windows of an
    // earlier report go.
    using ContentsWindow::Build;

    // Opens line `line` as a double click on it does: the private-placement notice for a line not
    // required of such issuers, then as the generic window opens it.
    void openLine(int line) override;
    // The current line.
    void clbZmistDblClick();

    // Every ticked section's check, then the contents check: one statements entry of two, and the
    // notes that must say why an enabled item is left out. True when nothing was found.
    bool Check() override;
    // "Для опублікування": the title texts and the publication texts of the audit, the general
    // meetings and the dividends as one RTF document in the temporary folder, opened.
    void bNewspaperPrintClick();
    // The notes shown as the contents table holds them.
    void ShowNote();
    // The printout of the ticked items, their windows made first.
    void bShowReportClick() override;

protected:
    void showEvent(QShowEvent* e) override;
    // Every enabled item's window made first: Report.xml holds the elements of the unticked ones too.
    bool saveReport(const QString& workDir, const QString& resultDir) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void noteEdited();
    // The windows of the enabled items (only the ticked ones with `tickedOnly`) made where missing.
    void makeLines(bool tickedOnly);
    data::DataSet* notesTable() const;
    // The publication edition's text: the title page's, and without a private placement alone
    // the audit's, the general meetings' and the dividends'; a progress step each.
    QString publicationText(TfATitlist* title, bool privateOnly);
    bool showingNote_ = false;
};

// The warning the publication edition is written with.
inline const QString PublicationWarning = QStringLiteral(
    "Увага! Створена для опублікування в офіційному друкованому виданні Інформація потребує перевірки та "
    "доопрацювання. ОБОВ'ЯЗКОВО перевірте та доповніть створений документ усією необхідною інформацією.");

// The program's older annual contents window; null while none lives.
TfAZmist* fAZmist();

// The private-placement notice of a line not required of such issuers.
inline const QString PrivatePlacementText = QStringLiteral(
    "Для емітентів, які здійснили приватне (закрите) розміщення цінних паперів, а також приватних (закритих) "
    "акціонерних товариств, які не здійснювали публічне (відкрите) розміщення цінних паперів, крім публічних "
    "акціонерних товариств, які здійснили приватне (закрите) розміщення цінних паперів, заповнення даного "
    "розділу не обов'язкове.");

} // namespace vz
