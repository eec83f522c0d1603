#pragma once
// The general financial statements: the container section behind the statements entries of the
// quarterly report, the consolidated interim report and the annual report. It owns no data: the
// fourteen statement tables of dmFinzvit73, edited in the ten entry windows and two notes windows
// it creates when it reads.

#include "framework/Section.h"

#include <QPointer>

namespace vz::finzvit {

class TfQFinzvit73 : public Section {
    Q_OBJECT
public:
    explicit TfQFinzvit73(QWidget* parent = nullptr);
    ~TfQFinzvit73() override;
    static const section::SectionSpec& record();

    // Opens every statement table (converting a folder of the older structure first), decides
    // the transition column of both balances and makes the entry and notes windows.
    bool ReadFromTable() override;
    // Writes both sets and the notes into ReportDir's fresh templates and copies them to
    // ResultDir. Refused rows and files that could not be copied go to errors(); 0 then.
    int WriteToTable(const QString& ReportDir, const QString& ResultDir) override;
    bool CopyEmptyTable(const QString& TemplatesDir, const QString& ReportDir) override;
    bool CopyEmptyTableRik(const QString& SourceDir, const QString& Target, int Overwrite) override;
    // Handed to the entry and notes windows, each of which carries its own statement over.
    int LoadOldTable(const QString& OldDir, const QString& ReportDir) override;
    bool NeedsTemplateCopy() override { return ZvitGod >= NewEditionYear; }
    QString ConvertFNToXml(const QString& TableName, const QString& FieldName) override;
    xml::Element WriteToXML(xml::Element Node, bool WithRows) override;
    QStringList PrintFile() override;
    bool Check() override;

    // The statement files in the order they are laid; the templates copied from SourceDir into
    // TargetDir (an existing file replaced only with Overwrite). The files that could not be
    // copied although they had to be (Overwrite): each named in one line.
    static QStringList StatementFiles();
    QStringList CopyAllEmptyTables(const QString& SourceDir, const QString& TargetDir, bool Overwrite);
    // The template folder of the report kind: "Annual/854" for an annual report, else "Quarter".
    static QString StatementTemplatesPath();

    // Whether a cash-flow or equity table's current row holds a statement; a table that lacks a
    // tested field raises the dataset's error.
    static bool IsCashFlowFilled(data::DataSet& ds);
    static bool IsEquityFilled(data::DataSet& ds);
    // A field of the report's title page (the issuer section's table in an annual report for
    // GetIssuerField), trimmed; empty when it cannot be read.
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
    void makeWindows();
    void openNotes(bool consolidated);
    bool writeSet(bool consolidated);
    void writeSetToXml(bool consolidated, xml::Element G, bool WithRows);
    void reportEmptyBalances(bool& ok);
    static void showWindow(tBaseForm* w);
};

} // namespace vz::finzvit
