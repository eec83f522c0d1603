#pragma once
// The title page of the quarterly report from 2010 and of the consolidated interim report.

#include "framework/FormBuilder.h"
#include "framework/tBaseForm.h"

#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vz {

class TfQTitlist854 final : public tBaseForm {
    Q_OBJECT
public:
    explicit TfQTitlist854(QWidget* parent = nullptr);
    ~TfQTitlist854() override;

    // The fixed details of the two information agents.
    static const QString AgentName;
    static constexpr char AgentEdrpou[] = "21676262";
    static constexpr char AgentCountry[] = "804";
    static constexpr char ArmLicence[] = "DR/00001/APA";
    static constexpr char ApaLicence[] = "DR/00002/ARM";

    bool ReadFromTable() override;
    int WriteToTable(const QString& ReportDir, const QString& ResultDir) override;
    bool CopyEmptyTable(const QString& TemplatesDir, const QString& ReportDir) override;
    int LoadOldTable(const QString& OldDir, const QString& ReportDir) override;
    QString ConvertFNToXml(const QString& TableName, const QString& FieldName) override;
    xml::Element WriteToXML(xml::Element Node, bool WithRows) override;
    QStringList PrintFile() override;
    bool Check() override;

    // The carry-over's skip list: the issuer and placement flags in a consolidated report.
    QStringList GetIgnoreList() const;

    // Window handlers.
    void FormShow();
    void FormActivate();
    void cbbe_oblCloseUp();
    void chkArmClick();
    void Button1Click();

    // The built window; null until the window is first shown.
    form::FormView* view() const { return view_; }

protected:
    void buildWindow() override;
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;

private:
    QWidget* buildPage1(form::FormBuilder& builder);
    QWidget* buildPage2(form::FormBuilder& builder);
    void fillCombo(QComboBox* box, const QList<std::pair<QVariant, QString>>& items);
    void setSingleCountry(QComboBox* box);
    int ownFlag(const QCheckBox* box, const QString& field) const;

    form::FormView* view_ = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QLabel* lblHeading = nullptr;
    QLabel* lblFIO_PODP = nullptr;
    QLabel* lblADR_WWW = nullptr;
    QLineEdit* edtE_EDRPOU = nullptr;
    QLineEdit* edtZvit_kv = nullptr;
    QLineEdit* edtZvit_god = nullptr;
    QComboBox* cbbe_opf = nullptr;
    QComboBox* cbbe_attype = nullptr;
    QComboBox* cbbe_obl = nullptr;
    QComboBox* cbbarm_cont = nullptr;
    QComboBox* cbbapa_cont = nullptr;
    QCheckBox* chkArm = nullptr;
    QCheckBox* chkE_KONSFZ = nullptr;
    QCheckBox* chkFST_OZN = nullptr;
    QGroupBox* grp8 = nullptr;
    QGroupBox* grp9 = nullptr;
    QPushButton* Button1 = nullptr;
};

} // namespace vz
