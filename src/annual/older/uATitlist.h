#pragma once
// The title page of an older annual report of a securities issuer: the issuer, its address and
// contacts, the signatory, where the report was published, and fourteen yes/no options. Its table
// also keeps the report's statement type and placement flags, stored at the save from the main
// window; it prints the title page and the two title texts of the publication edition.

#include "framework/sections/Section.h"

#include <QStringList>

namespace vz {

class TfATitlist final : public Section {
    Q_OBJECT
public:
    explicit TfATitlist(QWidget* parent = nullptr);
    ~TfATitlist() override;

    static const section::SectionSpec& record();
    // The fourteen options, in the order of the window: their fields and captions.
    static const QStringList& OptionFields();
    static const QStringList& OptionCaptions();

    // The main window's statement type and placements and the options (1 ticked, 2 not) stored
    // with the row.
    int WriteToTable(const QString& ReportDir, const QString& ResultDir) override;
    // The earlier report's title row, its options only from a table that has them; counts as
    // taken even when the earlier folder has no title table.
    int LoadOldTable(const QString& OldDir, const QString& ReportDir) override;
    // The e-mail address is required only for report years after 2008.
    bool Check() override;
    // The title texts of the publication edition.
    QStringList PrintPublicationFile() override;

    // Option 12 (private placement) ticked and option 11 (public placement) not.
    bool IsPrivatePlacementOnly();

    void FormShow() override;

protected:
    // The region drop-down, once closed, makes the settlement follow the two cities.
    void buildWindow() override;
    void showEvent(QShowEvent* e) override;
};

} // namespace vz
