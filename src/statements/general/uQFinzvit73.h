#pragma once
// The general financial statements: the container section behind the statements entries of the
// quarterly report, the consolidated interim report and the annual report. It owns no data: the
// fourteen statement tables of dmFinzvit73, edited in the ten entry windows and two notes windows
// it creates when it reads.

#include "framework/Section.h"

#include <QPointer>

namespace vz::finzvit {

class TfQFinzvit73 : public Section {
    Q_OBJECT
public:
    explicit TfQFinzvit73(QWidget* parent = nullptr);
    static const section::SectionSpec& record();
};

} // namespace vz::finzvit
