#pragma once
// The main window: the user picks the issuer, the report kind, the period, the flags and the
// statement type here; every choice is written through to vz::Selection for the other windows.

#include <QString>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace vz {
class RadioGroup;
}

namespace vz::app {

class TfMain final : public QWidget {
    Q_OBJECT
public:
    static constexpr int FormWidth = 672;

    // Builds the controls and runs FormCreate; the data modules must exist already.
    explicit TfMain(QWidget* parent = nullptr);
    ~TfMain() override;

    // ---- controls, named as the program names them ----
    QFrame* Panel1 = nullptr;
    QLabel* lEdrpou = nullptr; // "Ідентифікаційний  код емітента"
    QPushButton* bbNewEmitent = nullptr;
    QTableWidget* sgE_edrpou = nullptr; // row 0 is the hidden header row, issuers from row 1
    RadioGroup* rgReportType = nullptr;

    QFrame* pOsoblyva = nullptr;
    QDateEdit* dtpDAT_POD = nullptr;

    QFrame* pQuarter = nullptr;
    QComboBox* cbQZvit_god = nullptr;
    QComboBox* cbQZvit_kv = nullptr;
    QCheckBox* chkCons = nullptr;
    QGroupBox* gbQEmitent = nullptr;
    QCheckBox* cbQE_atdch = nullptr;
    QCheckBox* cbQE_DAT = nullptr;
    QCheckBox* cbQE_HKDCH = nullptr;
    QCheckBox* cbQE_PIDPR = nullptr;
    QCheckBox* chkE_CPINBR = nullptr;
    QCheckBox* chkE_PSI = nullptr;
    QGroupBox* gbQRozm = nullptr;
    QCheckBox* cbQRozm_op = nullptr;
    QCheckBox* cbQRozm_io = nullptr;
    QCheckBox* cbQRozm_is = nullptr;
    QCheckBox* cbQRozm_fon = nullptr;
    RadioGroup* rgQE_OZN = nullptr;

    QFrame* pAnnual = nullptr;
    QComboBox* cbAZvit_god = nullptr;
    RadioGroup* rgAE_type = nullptr;
    QGroupBox* gbARozm = nullptr;
    QCheckBox* cbARozm_io = nullptr;
    QCheckBox* cbARozm_is = nullptr;
    QCheckBox* cbARozm_fon = nullptr;
    RadioGroup* rgAE_OZN = nullptr;

    QFrame* pnlPIE = nullptr;
    RadioGroup* rgPIE = nullptr; // no command reads its choice

    QFrame* pButtons = nullptr;
    QPushButton* bNewZvit = nullptr;
    QPushButton* bOpenZvit = nullptr;
    QToolButton* sbHelp = nullptr;

    QLabel* lVersion = nullptr; // program version and the maker's notice (a setting)
    QLabel* lSupport = nullptr;
    QLineEdit* eSupport = nullptr;

    // {program folder}VedarHelp.chm, set by FormCreate.
    QString HelpFile;
    // The issuer of the last opened report, read by FormShow from LastOpened.
    QString LastEdrpou;

    // The code in column 0 of the grid's current row; empty when there is none.
    QString GetEdrpouSelected() const;
    // The name in column 1 of the current row.
    QString GetEmitentNameSelected() const;
    // The save routines put the issuer's short name into the current row.
    void SetEmitentNameSelected(const QString& name);
    static int GetLatestYearInNewFormat();

    // The help topic of a report kind: "Os1", "Kv1", "An1"; empty for auditor notices.
    static QString HelpTopic(int reportType);
    // The help file for a report kind's topic, or the message in `from` that it cannot be opened.
    void ShowHelp(int reportType, QWidget* from);

    // The annual issuer kinds offered from NewEditionYear on, and before it.
    static QStringList CurrentAnnualKinds();
    static QStringList OlderAnnualKinds();

public slots:
    void FormCreate();
    void FormShow();
    void FormClose();
    void bbNewEmitentClick();
    void rgReportTypeClick();
    void cbQZvit_godChange();
    void cbAZvit_godChange();
    void chkConsClick();
    void sbHelpClick();
    void eSupportClick();
    void lVersionClick();
    void bNewZvitClick();  // the create command fills this in
    void bOpenZvitClick(); // the open command fills this in
    void ButtonsEnable();

    // Fills the grid from Emitent; `current` names the row to make current (else row 1).
    void FillEmitentGrid(const QString& current);
    // Writes every choice of the window into vz::Selection.
    void UpdateSelection();

signals:
    // The window was closed: the program ends.
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildIssuerPanel();
    void buildOsoblyvaPanel();
    void buildQuarterPanel();
    void buildAnnualPanel();
    void buildPiePanel();
    void buildButtons();
    void connectControls();
    QFrame* kindPanel(int reportType) const;
    // Stacks the shown kind panel, the buttons and the support line, and fixes the height.
    void placePanels();
};

// The one main window while it exists; nullptr otherwise.
TfMain* fMain();

} // namespace vz::app
