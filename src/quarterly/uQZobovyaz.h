#pragma once
// Item 4.1 of the quarterly report, which opens its section VI: the issuer's liabilities, one row
// of totals by kind and six detail tables behind six of the totals, each edited a row at a time.
// The check adds the amounts up; the print is one table assembled from the seven tables.

#include "framework/Section.h"

namespace vz {

class TfQZobovyaz final : public Section {
    Q_OBJECT
public:
    explicit TfQZobovyaz(QWidget* parent = nullptr);
    ~TfQZobovyaz() override;

    static const section::SectionSpec& record();

    QStringList PrintFile() override;
    bool Check() override;
};

} // namespace vz
