#pragma once
// The statements of each guarantor of the issuer's debt securities, as the quarterly and the
// annual report keep them. The statements are not typed in: each row names a guarantor's
// statements file by its code and path; the save copies each file's statements into Report.xml,
// the opening of a report whose file is gone recreates it from there, and the printout prints
// them by their kind. The two reports differ in their record and their wording alone.

#include "framework/sections/Section.h"

#include <functional>
#include <memory>

namespace vz::garfin {

class ReportOnce;

// What the two reports word differently.
struct GarfinTexts {
    // "Проміжна фінансова звітність поручителя (страховика/гаранта)": the findings and warnings
    // begin with it.
    QString statements;
    // What the printout's heading starts with, before its bold centred text.
    QString printStart;
};

class GarfinSection : public Section {
    Q_OBJECT
public:
    GarfinSection(const section::SectionSpec& spec, const GarfinTexts& texts, QWidget* parent = nullptr);
    ~GarfinSection() override;

    // Opens the table; a row whose statements file is missing gets it recreated from the report
    // folder's Report.xml (ExtractGuarantorReport), and G_PATH pointing at it. True.
    bool ReadFromTable() override;
    // The rebuild from Report.xml refills the codes; the files are recreated when the report's
    // sections read their tables, into the report folder itself.
    bool ReadFromXMLTable(const QString& TableName, const QString& Folder) override;
    bool ReadFromXMLTable(const xml::Document& Doc, const QString& TableName, const QString& Folder) override;
    // z:DTSGARFIN, one z:row per guarantor with its code and a copy of its file's statements; a
    // row without a file is written with its code alone, and that is noted in errors() for the
    // window to tell when the save is over.
    xml::Element WriteToXML(xml::Element Node, bool WithRows) override;
    // Under the item's heading, each guarantor's statements printed by their kind; values that could
    // not be read print empty and are noted in errors(), once per file.
    QStringList PrintFile() override;

    // The guarantor's statements held in Folder's Report.xml written as {Folder}/{code}/Report.xml:
    // its path, or empty when the code is not a plain run of digits, the report holds no
    // statements of the guarantor or the file could not be written (that fault reported).
    QString ExtractGuarantorReport(const QString& Code, const QString& Folder);
    // G_NAME of the last row of the security table with this code; empty when none.
    QString GetGuarantorName(const QString& Code);

    // Window handlers.
    void AddBtnClick();

    // What asks the user for a statements file (the window's open-file dialog unless set; tests
    // answer it themselves): the chosen file, or empty when cancelled.
    using FileChooser = std::function<QString(QWidget* parent, const QString& folder)>;
    static FileChooser setFileChooser(FileChooser chooser); // returns the previous one

protected:
    void checkRow(data::DataSet& ds, QStringList& findings) override;
    void FormShow() override;

private:
    void extractMissing(const QString& folder);
    // The characters the table keeps of a guarantor's code.
    int codeWidth();
    QString extract(const QString& Code, const QString& Folder, ReportOnce& report);
    std::unique_ptr<tBaseForm> codeReader() const;
    const GarfinTexts& texts_;
    QString startFolder_;
};

// What both records declare alike: the window's controls (a label per paragraph of `note`, the
// grid of codes and paths, "Додати"), the check and the fields Report.xml never holds.
QList<form::Control> GarfinControls(const QStringList& note, const QString& codeCaption);
section::CheckSpec GarfinCheck();
const QStringList& GarfinXmlSkip();

// The code of a guarantor made a folder name: only a plain run of digits.
bool IsGuarantorFolderCode(const QString& code);

} // namespace vz::garfin
