#pragma once
// Item 98 of the annual report from 2010, the dividends and other income paid on securities in the
// reporting year: one row of accrued and paid amounts, dates and ways of payment by period and
// share type, and a list of the payments. An older table without DPW_PP is upgraded on reading;
// last year's results of the period become this year's figures of the period (the decision's date
// and the way of payment only from a table of the current layout), the payments start empty; only this year's figures print, the payments gathered by period, share type and way.

#include "framework/sections/SectionSpec.h"
#include "framework/data/tBaseForm.h"

namespace vz::TfADyvidend854 {

const section::SectionSpec& record();
tBaseForm* create(QWidget* parent);

} // namespace vz::TfADyvidend854
