// A memo file from arbitrary bytes beside a sound table whose records point into it: every memo
// read, memos written over and appended, records packed.
#include "FuzzSupport.h"
#include "HarnessValues.h"

#include "platform/dbf/DbfTable.h"


using namespace vz;
using namespace vz::fuzz;

namespace {

Sandbox* box = nullptr;
std::string tableBytes; // the sound table, made once

std::string makeTable(const fs::path& dir)
{
    const fs::path file = dir / "M.dbf";
    writeMemoTable(file);
    std::string bytes = readFile(file);
    fs::remove(file);
    fs::remove(dir / "M.dbt");
    return bytes;
}

void readEverything(const dbf::Table& t)
{
    for (int r = 0; r < t.recordCount(); ++r)
        for (int f = 0; f < t.fields().size(); ++f)
            refusalsAllowed([&] { (void)t.value(r, f); });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    box = new Sandbox;
    tableBytes = makeTable(box->begin(boundFor(0)));
    box->seal();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view memo = bytesOf(data, size);
    const fs::path& dir = box->begin(boundFor(size));
    writeFile(dir / "M.dbf", tableBytes);
    writeFile(dir / "M.dbt", memo);
    refusalsAllowed([&] { readEverything(dbf::Table::open(dir / "M.dbf")); });
    refusalsAllowed([&] {
        dbf::Table t = dbf::Table::open(dir / "M.dbf", true);
        refusalsAllowed([&] { t.setValue(0, 1, longMemo()); });
        refusalsAllowed([&] { t.setValue(1, 2, QStringLiteral("новий")); });
        refusalsAllowed([&] { t.appendRecord({QStringLiteral("чотири"), longMemo(), longMemo()}); });
        refusalsAllowed([&] { readEverything(t); });
        refusalsAllowed([&] {
            t.setDeleted(1, true);
            t.pack();
        });
        t.close();
    });
    // And the same memo file read through a dataset, as every section reads its table.
    writeFile(dir / "M.dbf", tableBytes);
    writeFile(dir / "M.dbt", memo);
    refusalsAllowed([&] {
        FolderTable m(dir, QStringLiteral("M"));
        data::DataSet& ds = m.ds;
        ds.open();
        for (ds.first(); !ds.eof(); ds.next())
            (void)ds.field(1).asString();
        ds.first();
        ds.edit();
        ds.field(2).setValue(longMemo());
        ds.post();
        ds.applyUpdates();
    });
    box->end();
    return 0;
}
