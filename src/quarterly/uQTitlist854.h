#pragma once
// The title page of the quarterly report from 2010 and of the consolidated interim report.

#include "framework/rules/InformationAgent.h"
#include "framework/sections/Section.h"

#include <QStringList>

class QCheckBox;
class QComboBox;

namespace vz {

class TfQTitlist854 final : public Section {
    Q_OBJECT
public:
    explicit TfQTitlist854(QWidget* parent = nullptr);
    ~TfQTitlist854() override;

    // The fixed details of the two information agents.
    static inline const QString& AgentName = agent::Name;
    static constexpr const char* AgentEdrpou = agent::Edrpou;
    static constexpr const char* AgentCountry = agent::Country;
    static constexpr const char* ArmLicence = agent::PublisherLicence;
    static constexpr const char* ApaLicence = agent::SubmitterLicence;

    // What the title page adds to the generic section: the item-9 agent filled after reading,
    // the main window's values and the own flags stored before writing, the carry-over's skip list.
    bool ReadFromTable() override;
    int WriteToTable(const QString& ReportDir, const QString& ResultDir) override;
    int LoadOldTable(const QString& OldDir, const QString& ReportDir) override;
    QString ConvertFNToXml(const QString& TableName, const QString& FieldName) override;

    // The carry-over's skip list: the issuer and placement flags in a consolidated report.
    QStringList GetIgnoreList() const;

    // Window handlers (the window's "OK" is the section's Button1Click).
    void FormShow() override; // each time the window is shown
    void FormActivate();
    void cbbe_oblCloseUp();
    void chkArmClick();

    // The title page's record: its table, carry-over, window, check and printout.
    static const section::SectionSpec& record();
    // The window as data: two pages of the title's controls.
    static const form::FormSpec& windowSpec();

protected:
    // The stored table is brought to the current template each time it is read.
    void openTable(const section::TableSpec& table, data::DataSet& ds) override;
    void buildWindow() override;
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;

private:
    // A part of the built window by name; null before the window is first shown.
    template <class W>
    W* part(const QString& name) const
    {
        return view() ? view()->widgetAs<W>(name) : nullptr;
    }
    QString text(const QString& field) const; // the field's display text on the title row
    bool consolidated() const;
    void fillCombo(QComboBox* box, const QList<std::pair<QVariant, QString>>& items);
};

} // namespace vz
