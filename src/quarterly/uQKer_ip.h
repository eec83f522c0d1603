#pragma once
// Item 14 of the quarterly report: the information about the mortgage manager, one memo.

#include "framework/FormBuilder.h"
#include "framework/tBaseForm.h"

namespace vz {

class TfQKer_ip final : public tBaseForm {
    Q_OBJECT
public:
    explicit TfQKer_ip(QWidget* parent = nullptr);
    ~TfQKer_ip() override;

    static constexpr int HelpTopic = 36;
    static const form::FormSpec& spec();

    bool ReadFromTable() override;
    int WriteToTable(const QString& ReportDir, const QString& TargetDir) override;
    bool CopyEmptyTable(const QString& TemplatesDir, const QString& ReportDir) override;
    int LoadOldTable(const QString& OldDir, const QString& ReportDir) override;
    xml::Element WriteToXML(xml::Element Node, bool WithRows) override;
    QStringList PrintFile() override;
    bool Check() override;

    // Window handlers.
    void Button1Click();
    void sbHelpClick();

    // The built window; null until the window is first shown.
    form::FormView* view() const { return view_; }

protected:
    void buildWindow() override;

private:
    form::FormView* view_ = nullptr;
};

} // namespace vz
