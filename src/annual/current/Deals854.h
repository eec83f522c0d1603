#pragma once
// What the annual report's two transaction sections from 2010 share (items 47 and 48, the
// significant and the interested-party transactions made): one record shape told apart by their
// own texts, printed on landscape pages under the part's and the chapter's headings as the ticks
// ask, and a window that also takes rows from an interim report's Report.xml.

#include "framework/sections/Section.h"

namespace vz::annual854 {

struct DealTexts {
    QString className;
    int slot;
    QString caption;
    QString itemCode;
    QString table;
    QString aside;      // the name an older shape of the table is set aside under while upgraded
    QString valueTitle; // the grid title of the market value
    QString checkHeader;
    int helpTopic;
    section::LayoutFn printHead;
    section::LayoutFn printRow;
    QStringList checkOrder; // the checked fields, in the check's order
    bool interested;        // with the interested persons' memo
};

section::SectionSpec dealRecord(const DealTexts& texts);

// A transaction section: "Завантажити з проміжної" appends the rows of its table's element of
// an interim report's Report.xml.
class TfADeal854 final : public Section {
    Q_OBJECT
public:
    explicit TfADeal854(const section::SectionSpec& spec, QWidget* parent = nullptr);
    ~TfADeal854() override;

    void btnLoadFromQClick();

protected:
    void buildWindow() override;
};

} // namespace vz::annual854
