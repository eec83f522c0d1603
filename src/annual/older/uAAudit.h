#pragma once
// The auditor's report of the older annual report, two twins of one record: the information on it
// (item 48, table Auditinf) and the same with its full text (item 49, table Audit). Each gives the
// publication edition the auditor's name and code; an earlier table without AUD_OPIN is brought to
// the template.

#include "framework/sections/Section.h"

namespace vz {

class TfAAuditinfo final : public Section {
    Q_OBJECT
public:
    explicit TfAAuditinfo(QWidget* parent = nullptr);
    ~TfAAuditinfo() override;
    static const section::SectionSpec& record();
    QStringList PrintPublicationFile() override;
};

class TfAAudit final : public Section {
    Q_OBJECT
public:
    explicit TfAAudit(QWidget* parent = nullptr);
    ~TfAAudit() override;
    static const section::SectionSpec& record();
    QStringList PrintPublicationFile() override;
};

} // namespace vz
