#pragma once
// The title page of the annual report from 2010: the issuer, the signatory, the electronic
// document's registration, the approving decision, where the report is published, the persons
// that publish and submit it, and the issuer's fourteen characteristics. Its table also keeps the
// report's statement type and placement flags, stored at the save from the main window.

#include "framework/sections/Section.h"

#include <QStringList>

namespace vz {

class TfATitlist854 final : public Section {
    Q_OBJECT
public:
    explicit TfATitlist854(QWidget* parent = nullptr);
    ~TfATitlist854() override;

    // The fourteen characteristics, in the order of the window's list: their fields and captions.
    static const QStringList& OptionFields();
    static const QStringList& OptionCaptions();

    // What the title page adds to the standard section: the submitting agent's values filled where
    // empty after reading and after a carry-over, the main window's choices and the flags stored
    // at the save, and the characteristics kept only from an earlier table that has them.
    bool ReadFromTable() override;
    int WriteToTable(const QString& ReportDir, const QString& ResultDir) override;
    int LoadOldTable(const QString& OldDir, const QString& ReportDir) override;
    // The agents' code and certificate number under the regulator's longer names; the rest as the
    // names table writes them.
    QString ConvertFNToXml(const QString& TableName, const QString& FieldName) override;

    // Window handlers (the window's "OK" is the section's Button1Click).
    void FormShow() override;
    void chkArmClick();

    static const section::SectionSpec& record();
    // Three pages: the issuer and the document, the publication and the agents, the characteristics.
    static const form::FormSpec& windowSpec();

protected:
    void buildWindow() override;
    void showEvent(QShowEvent* e) override;

private:
    template <class W>
    W* part(const QString& name) const
    {
        return view() ? view()->widgetAs<W>(name) : nullptr;
    }
    // The agency's values into the group's fields: every one, or only those left empty.
    void fillAgent(const QString& prefix, bool onlyEmpty);
};

} // namespace vz
