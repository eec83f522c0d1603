#pragma once
// The contents window of an annual report of report years from 2010: the generic contents window
// over the kind's record (annual854::Record) with the rules the kind adds: which items are
// enabled by issuer type and placements, the notice of an item not mandatory for the issuer type,
// the holding-change items' windows decided when first needed, the note that ticks its item, the
// change of statement type, and the contents tables Toc (a row per item) and Tocz (the note) it
// reads and writes.

#include "framework/contents/ContentsWindow.h"

#include <QString>
#include <QStringList>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vz {

namespace xml {
class Element;
}

class TfAZmist854 final : public ContentsWindow {
    Q_OBJECT
public:
    // The new window becomes the program's annual contents window of this edition (fAZmist854()).
    explicit TfAZmist854(QWidget* parent = nullptr);
    ~TfAZmist854() override;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPlainTextEdit* dbmPrim = nullptr; // the contents note
    QPushButton* btnChangeFin = nullptr;
    QPushButton* btnLoadFromQ = nullptr;

    // The contents tables Toc and Tocz of `SourceDir` as the contents folder's (`Target`), where
    // missing unless Overwrite is 1. True.
    bool CopyEmptyTableRik(const QString& SourceDir, const QString& Target, int Overwrite) override;

    // Builds the report's items over the context's folder: every item's window made, laid, keyed and
    // read, each entry enabled by its window and the issuer type's and placements' lists (flags 1
    // ticked), the holding-change windows the folder's data decide, the attached documents, item 0
    // ticked. `rebuild`, when given, refills the folder from its Report.xml after the templates are
    // laid and before any window reads (RebuildFromReportXml over the record, which reads the
    // statements wrappers of these keys and decides the ticks the rebuilt contents table cannot
    // hold from the rebuilt tables); it throws to stop the building. Faults propagate.
    void InitializeToc(int issuerType, int statementType, int bonds, int certificates, int fon,
                       std::shared_ptr<ReportContext> context, const std::function<void()>& rebuild = {},
                       const QStringList& statementsWrappers = {});
    // The ticks and the note of an opened report from its Toc (or, when that is empty, from an
    // older Zmist, which then fills Toc and Tocz).
    void CheckZmist();

    // Whether the item of this code is ticked; false for a code that is no item.
    bool ZmistItemChecked(const QString& code) const;
    // Ticks the items related to `code` as `ticked` says (unticked only when nothing they relate to is ticked).
    void CheckItems(const QString& code, bool ticked);
    void CheckItemAndParents(const QString& code, bool ticked);
    int AnnualEmitentType() const { return issuerType_; }

    // Opens item `line` as a double click does: nothing for a disabled item; the notice of an item
    // not mandatory for the issuer type; the holding-change window decided for items 39-41.
    void openLine(int line) override;
    // "Змінити тип фінансової звітності".
    void btnChangeFinClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormShow();
    void setNote(const QString& note);
    // The window of class `className` for `item`, keyed, its templates laid, read.
    tBaseForm* makeItemWindow(const QString& className, int item, const QString& tocCode);
    void CreateTprForm(bool onDemand);
    void CreateTpr2Form(int item);
    void useVlasnTpr();
    void writeContents(const QString& workDir, const QString& resultDir);
    void contentsElement(xml::Element root);
    QString printBody(const std::function<QString(int)>& printOf);

    contents::ContentsSpec record_;
    int issuerType_ = -1;
    int bonds_ = 2;
    int certificates_ = 2;
    int fon_ = 2;
    bool building_ = false;
};

// The program's annual contents window of this edition; null while none lives.
TfAZmist854* fAZmist854();

// After a rebuild from Report.xml: the rows the contents element never holds (items 38, 39-41,
// 111 and the note) written into the folder's Toc from the rebuilt tables, and the statements'
// row back under its own code.
void TicksFromRebuiltToc();

} // namespace vz
