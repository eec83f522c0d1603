// Every number of every template table keeps the decimals that its windows, checks and printouts
// work with: a value the check compares to a thousandth or a printout shows to five places must
// reach the table whole, or the result changes after a save and reopen.

#include "platform/Catalog.h"
#include "support/NumberKinds.h"

#include <gtest/gtest.h>

#include <QMap>

#include <algorithm>
#include <filesystem>
#include <iostream>

using namespace Qt::StringLiterals;
namespace support = vz::support;

namespace {

const vz::catalog::Path dataDir = vz::catalog::Path(VZ_SOURCE_DIR) / "data";

// Every number field is classified: one that no row of the classification names fails, so that
// a new field states what it holds.
TEST(TemplateDecimals, EveryNumberKeepsTheMagnitudeOfItsKindAndTheDecimalsOfItsMask)
{
    const vz::catalog::Catalog catalog = vz::catalog::load(dataDir);
    QMap<int, int> perKind;
    for (const vz::catalog::TableEntry& e : catalog.tables) {
        if (!e.like.isEmpty())
            continue; // the fields of the table it is like, walked there
        for (const vz::dbf::FieldDef& f : e.fields) {
            if (f.type != 'N' && f.type != 'F')
                continue;
            const QString where = e.folder + u'/' + e.table + u'.' + f.name;
            const support::NumberClass* c = support::numberClassOf(e.folder, e.table, f.name);
            if (!c) {
                ADD_FAILURE() << where.toStdString() << " N " << f.width << ' ' << f.decimals
                              << ": no row says what this number holds";
                continue;
            }
            ++perKind[int(c->kind)];
            const support::KindRule& k = support::ruleOf(c->kind);
            EXPECT_LE(f.width, support::DbaseNumberWidth) << where.toStdString();
            EXPECT_GE(f.decimals, support::requiredDecimals(*c))
                << where.toStdString() << " N " << f.width << ' ' << f.decimals << ": " << c->why;
            // The width counts the point too.
            const int whole = f.width - f.decimals - (f.decimals > 0 ? 1 : 0);
            EXPECT_GE(whole, k.whole) << where.toStdString() << " N " << f.width << ' ' << f.decimals << ": " << k.name
                                      << ", " << c->why;
        }
    }
    for (auto it = perKind.cbegin(); it != perKind.cend(); ++it)
        std::cout << support::ruleOf(support::NumberKind(it.key())).name << ": " << it.value() << " fields\n";
}

// The values the Parts' edge cases type, in the tables that take them, come back as typed.
TEST(TemplateDecimals, TheEdgeCasesValuesFitTheirFields)
{
    const vz::catalog::Catalog catalog = vz::catalog::load(dataDir);
    const struct {
        const char* folder;
        const char* table;
        const char* field;
        double value;
        int decimals; // those the value has
    } cases[] = {
        {"Quarter", "Zobovyaz", "ZB_OBL", 10.0005, 4},      {"Quarter", "Z_kredit", "ZBK_DEBT", 10.002, 3},
        {"Quarter", "Person_p", "STAGE", 2.5, 1},           {"Quarter/854", "Person_p", "STAGE", 2.5, 1},
        {"Quarter", "Bp73_a", "BP1136_04", 0.0001, 4},      {"Quarter", "Bm48_a", "BM1300_03", 100.0004, 4},
        {"Quarter", "Deal_bc", "WEIGHT", 0.0000012345, 10}, {"Quarter", "Vshqty", "KILK_CP", 1500.12345, 5},
        {"Annual/854", "Osn_zasb", "OSN_OPB", 15.0005, 4},  {"Annual/854", "Chaktivy", "SVRCAKZP", 12.345678, 6},
        // A holder of fifteen million shares, and of nearly a billion.
        {"Annual/854", "Covzpa", "RP_A", 15000000, 0},      {"Annual/854", "Covzpa", "RP_OV", 999999999.5, 1},
        {"Annual/854", "Str_ip", "IA_IP_PP", 100.0, 12},    {"Annual/854", "Str_ip", "KD_IA_ZS", 350000000.125, 3},
        {"Annual/854", "Borg", "CHIA_30P", 12.345678901234, 12}, {"Annual/854", "Borg", "CHIP_B", 123456789.125, 3},
        {"Annual/854", "Rozm_ip", "KOEF_IP", 150.123456789012, 12}, {"Annual/854", "Zob_ip", "KOEF_IP", 99.5, 1},
        {"Annual/854", "Prava_ia", "IA_KR_P", 0.000000000001, 12}, {"Annual/854", "Oblig_ip", "SER_D_IA", 12.34567, 5},
        {"Annual/cp", "Oblig_pr", "PR_OBL", 12.123456789012, 12},  {"Annual/854", "Dyvidend", "NAR_SPZ", 250000000.125, 3},
        {"Annual/cp", "Dyvidend", "VYP_SPRZ", 1000.125, 3},  {"Annual/854", "Dyvidpay", "PAYVAL", 0.125, 3},
        // Amounts to the hryvnia in thousands, a share capital of billions, tens of billions of
        // shares, interest and a cover ratio past 100 per cent.
        {"Quarter", "Obs_prod", "OBS_RGR", 10170.125, 3},  {"Annual/854", "Obs_prod", "OBS_VGR", 10170.125, 3},
        {"Quarter", "Vshqty", "NV_CP", 1500000000, 0},     {"Annual/854", "Vshqty", "NV_CP", 1500000000.25, 2},
        {"Annual/854", "Z_kredit", "ZBK_PROC", 12.123456789012, 12},
        {"Annual/854", "Z_oblig", "ZBO_PROC", 0.000000000001, 12},
        {"Annual/854", "Paper_dr", "OBS_PAP", 1500000000.125, 3},
        {"Annual/cp", "Paper_dr", "OBS_PAP", 1000.125, 3},
        {"Annual/854", "Rozm_ip", "KOEF_IP", 1180.123456789012, 12},
        {"Annual/854", "Zob_ip", "KOEF_IP", 1180.5, 1},
        {"Quarter", "Fp73", "FP2600_03", 15000000000, 0},  {"Annual/854", "Fp73k", "FP2605_04", 25000000000.5, 1},
        {"Annual/854", "Covzpa", "RP_A", 15000000000, 0},  {"Annual/854", "Urosob_o", "OPL_PR", 10170.125, 3},
        {"Quarter", "Zam_ia", "V_IA_VYK", 10170.125, 3},   {"Annual/cp", "Oblig_pr", "PR_OBL", 1180.5, 1},
        {"Annual/omp", "Obl_inf", "SUM_1", 1500000000.125, 3},
    };
    for (const auto& c : cases) {
        const vz::catalog::TableEntry* e = catalog.find(QString::fromLatin1(c.folder), QString::fromLatin1(c.table));
        ASSERT_NE(e, nullptr) << c.folder << '/' << c.table;
        const auto f = std::find_if(e->fields.begin(), e->fields.end(),
                                    [&](const vz::dbf::FieldDef& d) { return d.name == QLatin1String(c.field); });
        ASSERT_NE(f, e->fields.end()) << c.table << '.' << c.field;
        EXPECT_GE(f->decimals, c.decimals) << c.table << '.' << c.field;
        EXPECT_LE(QString::number(c.value, 'f', f->decimals).size(), f->width) << c.table << '.' << c.field;
    }
}

// The fund's fixed income is printed as the text typed ("не передбачено" where there is none): a
// number field would refuse a report that carries such a text whole.
TEST(TemplateDecimals, TheFundsFixedIncomeIsAText)
{
    const vz::catalog::Catalog catalog = vz::catalog::load(dataDir);
    const vz::catalog::TableEntry* e = catalog.find(u"Annual/854"_s, u"Sert_fon"_s);
    ASSERT_NE(e, nullptr);
    const auto f = std::find_if(e->fields.begin(), e->fields.end(),
                                [](const vz::dbf::FieldDef& d) { return d.name == u"NV_FD1"_s; });
    ASSERT_NE(f, e->fields.end());
    EXPECT_EQ(f->type, 'C');
    EXPECT_GE(f->width, QString(u"не передбачено"_s).size());
}

} // namespace
