#pragma once
// The links to the regulated information disclosed in the year: interim, special and other
// information with the date of disclosure and the addresses where it was published. An item of
// the older annual contents and of the current one (item OSOBLYVA); nothing carries over.

#include "framework/sections/Section.h"

namespace vz {

class TfAOsoblyva final : public Section {
    Q_OBJECT
public:
    explicit TfAOsoblyva(QWidget* parent = nullptr);
    ~TfAOsoblyva() override;

    static const section::SectionSpec& record();

    // The interim information as address paragraphs, the special and the other information as
    // numbered table rows of their own, under one title; nothing when no row has a known type.
    QStringList PrintFile() override;
    // The header by the report year.
    bool Check() override;

protected:
    void FormShow() override;
};

} // namespace vz
