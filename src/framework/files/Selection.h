#pragma once
// What the main window's controls say (issuer, report kind, period, flags) and the program-wide
// report folders: the main window keeps it current, every other window reads it from here.

#include <QDate>
#include <QObject>
#include <QString>

namespace vz {

// Edition thresholds of the program.
constexpr int NewEditionYear = 2010;
constexpr int NewEditionYear2 = 2010;
inline int GetLatestYearInNewFormat() { return 2011; }
inline QDate OsoblyvaRulesDate() { return QDate(2007, 3, 1); }

// Report kinds as the report-type group numbers them; the index is `r_type` of the registers.
enum ReportType : int { rtOsoblyva = 0, rtQuarter = 1, rtAnnual = 2, rtAuditor = 3 };

// The main window's choices as plain values: what a report keeps of them when it opens.
struct SelectionValues {
    // Issuer grid: the code of the selected row (column 0) and its name (column 1).
    QString edrpou;
    QString emitentName;

    int reportType = rtQuarter; // rgReportType

    // Quarterly panel, kept as the texts of the editable combo boxes.
    QString qZvitGod;   // cbQZvit_god
    QString qZvitKv;    // cbQZvit_kv
    bool cons = false;  // chkCons
    bool qE_atdch = false, qE_DAT = false, qE_HKDCH = false, qE_PIDPR = false; // issuer flags
    bool e_CPINBR = false, e_PSI = false;
    bool qRozm_op = false, qRozm_io = false, qRozm_is = false, qRozm_fon = false; // placement flags
    int qE_OZN = 0; // rgQE_OZN: statement-type radio index

    // Annual panel.
    QString aZvitGod;   // cbAZvit_god
    int aE_type = 0;    // rgAE_type
    bool aRozm_io = false, aRozm_is = false, aRozm_fon = false;
    int aE_OZN = 0;     // rgAE_OZN

    QDate datPod;       // dtpDAT_POD: event date of special information

    // Program-wide state of the open report.
    QString WorkDir;
    QString OldWorkDir;
    QString ResultDir;
    bool ForceNewFormat = false;
    int AnnualKind = 0; // 0 securities issuer, 1 local-loan-bond issuer

    int quarterlyYear() const { return qZvitGod.trimmed().toInt(); }
    int quarter() const { return qZvitKv.trimmed().toInt(); }
    int annualYear() const { return aZvitGod.trimmed().toInt(); }

    // Statement-type code stored in title tables: radio index 0 gives 0, index i gives i + 1.
    static int EOznFromIndex(int index) { return index == 0 ? 0 : index + 1; }

    // Stored form of a flag box: 1 ticked, 2 not ticked.
    static int flagValue(bool ticked) { return ticked ? 1 : 2; }
};

class Selection : public QObject, public SelectionValues {
    Q_OBJECT
public:
    static Selection& instance();

    // The values alone, as a report takes them when it opens.
    SelectionValues values() const { return *this; }

    void reset(); // back to a fresh program's state (tests)

signals:
    void changed();
    // The issuer or report registers of the reference database changed (a report was saved):
    // whoever lists issuers or reports reads them again.
    void registersChanged();
    // A contents window changed the report's statement type (qE_OZN or aE_OZN): the main window
    // shows it.
    void statementTypeChanged();

private:
    Selection() = default;
};

} // namespace vz
