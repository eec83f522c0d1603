#include "statements/small_bank/RegisterSections.h"

#include "framework/sections/SectionRegistry.h"
#include "statements/small_bank/uFinzvitISB.h"
#include "statements/small_bank/uFinzvitS48.h"

using namespace Qt::StringLiterals;

namespace vz::smallbank {

void registerSmallBankStatementSections()
{
    // The containers serve entries of several contents, not a slot of their own: their classes are
    // registered as statements containers, their records stay their own.
    registerStatementContainer(u"TfFinzvitS48"_s,
                               [](QWidget* parent) -> tBaseForm* { return new TfFinzvitS48(parent); });
    registerStatementContainer(u"TfFinzvitSs48"_s,
                               [](QWidget* parent) -> tBaseForm* { return new TfFinzvitSs48(parent); });
    registerStatementContainer(u"TfFinzvitISB"_s,
                               [](QWidget* parent) -> tBaseForm* { return new TfFinzvitISB(parent); });
}

} // namespace vz::smallbank
