#pragma once
// Sections without data: a contents group heading, and the ownership-change items' stand-in.

#include "framework/data/tBaseForm.h"

namespace vz {

// A contents group heading: no key, no tables, nothing written, checked or printed.
class TFakeForm final : public tBaseForm {
    Q_OBJECT
public:
    explicit TFakeForm(QWidget* parent = nullptr);
    bool IsEmptyForm() override { return true; }
};

// Holds the place of the three ownership-change items of the annual contents; under "HOLDCH1"
// it keeps the report whole: the three empty elements and the empty tables of those items.
class TFakeTprForm final : public tBaseForm {
    Q_OBJECT
public:
    explicit TFakeTprForm(QWidget* parent = nullptr);
    bool IsEmptyForm() override { return false; }
    xml::Element WriteToXML(xml::Element Node, bool WithRows) override;
    bool CopyEmptyTableRik(const QString& SourceDir, const QString& Target, int Overwrite) override;
};

} // namespace vz
