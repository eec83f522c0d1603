#pragma once
// Item 18 of the annual report from 2010: the liabilities and security, a form of totals with ten
// detail tables edited beside it, each total checked against the debts behind it. Its carry-over
// replaces every table, emptied where last year's folder gives no rows.

#include "framework/sections/SectionSpec.h"
#include "framework/data/tBaseForm.h"

namespace vz::TfAZobovyaz {

const section::SectionSpec& record();
tBaseForm* create(QWidget* parent);

} // namespace vz::TfAZobovyaz
