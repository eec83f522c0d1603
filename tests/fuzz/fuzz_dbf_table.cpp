// A dBase table with its memo file from arbitrary bytes: opened, read value by value, written
// (values set, a record appended, records packed and zapped) through the engine and through a
// dataset over the folder.
#include "FuzzSupport.h"
#include "HarnessValues.h"

#include "platform/dbf/DbfTable.h"

using namespace vz;
using namespace vz::fuzz;

namespace {

Sandbox* box = nullptr;

void layInput(const fs::path& dir, std::string_view table, std::string_view memo, bool hasMemo)
{
    writeFile(dir / "T.dbf", table);
    if (hasMemo)
        writeFile(dir / "T.dbt", memo);
}

// The header getters are not wrapped, so a refusal there ends the whole walk and is left to the
// caller. Each value is wrapped by itself, so one refused value does not hide those after it.
void readEverything(const dbf::Table& t)
{
    (void)t.version();
    (void)t.languageByte();
    (void)t.lastUpdate();
    (void)t.headerLength();
    (void)t.recordLength();
    for (int r = 0; r < t.recordCount(); ++r) {
        (void)t.isDeleted(r);
        for (int f = 0; f < t.fields().size(); ++f)
            refusalsAllowed([&] { (void)t.value(r, f); });
    }
}

void throughTheEngine(const fs::path& file)
{
    refusalsAllowed([&] { readEverything(dbf::Table::open(file)); });
    refusalsAllowed([&] {
        dbf::Table t = dbf::Table::open(file, true);
        // Built from the table's own fields, so values[f] belongs to field f whatever fields the
        // input declares.
        const QVariantList values = recordFor(t.fields());
        if (t.recordCount() > 0) {
            for (int f = 0; f < t.fields().size(); ++f)
                refusalsAllowed([&] { t.setValue(0, f, values[f]); });
            refusalsAllowed([&] { t.writeRecord(t.recordCount() - 1, values); });
        }
        refusalsAllowed([&] { t.appendRecord(values); });
        refusalsAllowed([&] { readEverything(t); });
        // Marking and packing share one wrapper: if record 0 cannot be marked, pack is not tried.
        refusalsAllowed([&] {
            t.setDeleted(0, true);
            t.pack();
        });
        // Comes last because it empties the table the earlier steps need.
        refusalsAllowed([&] { t.zap(); });
        t.close();
    });
}

void throughADataSet(const fs::path& dir)
{
    FolderTable t(dir, QStringLiteral("T"));
    data::DataSet& ds = t.ds;
    // One wrapper covers the whole pass, so the first refusal ends it, unlike the engine's pass.
    refusalsAllowed([&] {
        ds.open();
        for (ds.first(); !ds.eof(); ds.next())
            for (int f = 0; f < ds.fieldCount(); ++f) {
                (void)ds.field(f).asString();
                (void)ds.field(f).displayText();
            }
        // Needs the dataset to be in edit or append already, and ends that state with post.
        auto fill = [&] {
            for (int f = 0; f < ds.fieldCount(); ++f)
                ds.field(f).setValue(valueFor(ds.fieldDefs()[f]));
            ds.post();
        };
        if (!ds.isEmpty()) {
            ds.first();
            ds.edit();
            fill();
        }
        ds.append();
        fill();
        ds.applyUpdates();
        ds.first();
        ds.deleteRecord();
        ds.applyUpdates();
        ds.refresh();
    });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    box = new Sandbox;
    box->seal();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    bool hasMemo = false;
    const auto [table, memo] = splitAtMemo(data, size, &hasMemo);
    const fs::path& dir = box->begin(boundFor(size));
    layInput(dir, table, memo, hasMemo);
    throughTheEngine(dir / "T.dbf");
    // The engine's pass has changed, packed and zapped T.dbf, so the dataset needs the input's
    // bytes again.
    layInput(dir, table, memo, hasMemo);
    throughADataSet(dir);
    box->end();
    return 0;
}
