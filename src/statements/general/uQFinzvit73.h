#pragma once
// The general financial statements: the container section behind the statements entries of the
// quarterly report, the consolidated interim report and the annual report. It owns no data: the
// fourteen statement tables of dmFinzvit73, edited in the ten entry windows and two notes windows
// it creates when it reads. Its statements are declared on the statements container; the
// container writes their tables itself, and the entry and notes windows carry them over.

#include "framework/sections/StatementContainer.h"

namespace vz::finzvit {

class TfQFinzvit73 : public StatementContainer {
    Q_OBJECT
public:
    explicit TfQFinzvit73(QWidget* parent = nullptr);
    ~TfQFinzvit73() override;
    static const section::SectionSpec& record();
    // The individual set, the consolidated set, the notes of each: what is written and saved of
    // each statement, in which order.
    static const statements::StatementSetSpec& statementSet();

    // Opens every statement table (converting a folder of the older structure first), decides
    // the transition column of both balances and makes the entry and notes windows.
    bool ReadFromTable() override;
    // The templates of the report kind, whatever folder is passed (that of the quarterly sections,
    // or the older annual edition's, which holds no statements).
    bool CopyEmptyTable(const QString& TemplatesDir, const QString& ReportDir) override;
    bool CopyEmptyTableRik(const QString& SourceDir, const QString& Target, int Overwrite) override;
    // Every statement's files copied from SourceDir into TargetDir in the order they are laid, an
    // existing file replaced only with Overwrite; true when every copy that had to be made went.
    bool CopyAllEmptyTables(const QString& SourceDir, const QString& TargetDir, bool Overwrite);
    // From 2010, and in an annual report of either edition: the older edition's statements are
    // laid from the current edition's templates as the contents make the window, so that a rebuild
    // from Report.xml finds their tables to fill (without them the next save lost the figures).
    bool NeedsTemplateCopy() override;
    QString ConvertFNToXml(const QString& TableName, const QString& FieldName) override;
    // Each set's statements framed as a section, then its notes in a section of their own.
    QStringList PrintFile() override;
    bool Check() override;

    // The statement files in the order they are laid.
    static QStringList StatementFiles();
    // The template folder of the report kind: "Annual/854" for an annual report, else "Quarter".
    static QString StatementTemplatesPath();

    // Whether a cash-flow or equity table's current row holds a statement; a table that lacks a
    // tested field raises the dataset's error.
    static bool IsCashFlowFilled(data::DataSet& ds);
    static bool IsEquityFilled(data::DataSet& ds);
    // A field of the report's title page (the issuer section's table in an annual report of the
    // current edition for GetIssuerField), trimmed; empty when it cannot be read.
    QString GetTitlistField(const QString& Name) const;
    QString GetIssuerField(const QString& Name) const;

    // A statement value as the checks read it: the first row, an empty field 0, a date 1 when
    // set; the consolidated equity statement's lines 4111-4116 from its second table. A field the
    // table lacks raises the dataset's error.
    static double CheckValue(const QString& table, const QString& field);

    // The statements of a set as RTF fragments, each a new list (uQFinzvit73Balance.cpp,
    // uQFinzvit73Results.cpp, and uQFinzvit73Flows.cpp for the cash flows and equity).
    QStringList PrintBalanceAssets(bool Consolidated);
    QStringList PrintBalanceAssetsTransition(bool Consolidated);
    QStringList PrintBalanceLiab(bool Consolidated);
    QStringList PrintBalanceLiabTransition(bool Consolidated);
    QStringList PrintResults(bool Consolidated);
    QStringList PrintCashFlowDirect(bool Consolidated);
    QStringList PrintCashFlowIndirect(bool Consolidated);
    QStringList PrintEquity(bool Consolidated);

    // The dataset of a statement table as the record names it; throws PlatformError when the
    // statement module lacks it.
    static data::DataSet& StatementTable(const QString& table);
    // The windows the container made when it read last; null until then.
    static tBaseForm* EntryWindow(const QString& className);
    static tBaseForm* NotesWindow(bool consolidated);

    // Window handlers: each shows its entry window modally.
    void bBalansClick();
    void bFinRezClick();
    void btnRk73_1Click();
    void btnRk73_2Click();
    void btnVk73Click();
    void btnPrymClick();
    void bBalansKClick();
    void bFinRezKClick();
    void btnRk73k_1Click();
    void btnRk73k_2Click();
    void btnVk73kClick();
    void btnPrymkClick();
    void bOkClick();

protected:
    void buildWindow() override;
    void FormShow() override;
    void showEvent(QShowEvent* e) override;

private:
    void reportEmptyBalances(bool& ok);
    static void showWindow(tBaseForm* w);
};

} // namespace vz::finzvit
