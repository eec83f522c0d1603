#pragma once
// Item 1 of the quarterly report: the issuer's registration, capital, staff, activities,
// governing bodies, founders and banks, in a form table and a founders' grid in one window. It
// checks nothing. A table of an older report, without the founders' count, is brought up to the
// template when the report opens.

#include "framework/sections/Section.h"

#include <QStringList>

namespace vz {

class TfQUrosob_o72 final : public Section {
    Q_OBJECT
public:
    explicit TfQUrosob_o72(QWidget* parent = nullptr);
    ~TfQUrosob_o72() override;

    static const section::SectionSpec& record();

    // The carry-over's skip list: the fields an earlier report never gives.
    QStringList GetIgroreList() const;

    // The region as the printout names it: the classifier's name, " обл." after it unless the
    // code is one of a city of its own; empty for a code the classifier lacks.
    static QString regionText(const QString& code, data::SqlConnection* reference = nullptr);

    // Window handlers.
    void FormShow() override; // each time the window is shown
    void FormActivate();

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The founders' rows of the printout, each value escaped.
    static QString founderRows(const section::PrintRow& row);
};

} // namespace vz
