#pragma once
// The sections of Part IV of the annual report from 2010 that are built, into the section registry.

#include "framework/sections/SectionSpec.h"

#include <QList>

namespace vz::partfour {

// Their records in contents order.
const QList<const section::SectionSpec*>& records();

void registerSections();

} // namespace vz::partfour
