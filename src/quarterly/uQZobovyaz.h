#pragma once
// Item 4.1 of the quarterly report, which opens its section VI: the issuer's liabilities, one row of totals
// by kind and six detail tables behind six of the totals, each edited a row at a time. The check adds the
// amounts up and the print assembles one table from the seven, both by the record. The section is its record
// alone: the generic section does the rest.

#include "framework/sections/SectionSpec.h"

namespace vz::TfQZobovyaz {

const section::SectionSpec& record();

} // namespace vz::TfQZobovyaz
