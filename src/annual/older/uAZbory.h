#pragma once
// The general meetings of shareholders held in the year, one row per meeting, each printed as a
// table of its own; the publication edition tells them in sentences. Nothing comes over from last
// year.

#include "framework/sections/Section.h"

namespace vz {

class TfAZbory final : public Section {
    Q_OBJECT
public:
    explicit TfAZbory(QWidget* parent = nullptr);
    ~TfAZbory() override;

    static const section::SectionSpec& record();

    // A sentence per meeting, or the line that none was convened.
    QStringList PrintPublicationFile() override;
};

} // namespace vz
