#include "platform/xml/XmlRows.h"

#include "platform/Error.h"

#include <libxml/tree.h>

#include <algorithm>
#include <iterator>
#include <limits>

using namespace Qt::StringLiterals;

namespace vz::xml {

namespace detail {

namespace {

// Whether `node` is `top` or lies under it.
bool within(const xmlNode* node, const xmlNode* top)
{
    for (; node; node = node->parent)
        if (node == top)
            return true;
    return false;
}

// Takes the blocks of tables under `top` out of the document's state, their tables told so.
std::vector<std::unique_ptr<RowStore>> takeBlocksWithin(xmlNode* top)
{
    std::vector<std::unique_ptr<RowStore>> taken;
    DocumentState* state = top ? stateOf(top->doc) : nullptr;
    if (!state || state->blocks.empty())
        return taken;
    auto& blocks = state->blocks;
    const auto kept =
        std::stable_partition(blocks.begin(), blocks.end(), [top](const auto& b) { return !within(b->table, top); });
    std::move(kept, blocks.end(), std::back_inserter(taken));
    blocks.erase(kept, blocks.end());
    for (const auto& b : taken)
        b->table->_private = nullptr;
    return taken;
}

// Appends the rows of `block` to its table as elements, as Element::appendChild and
// appendAttribute make them.
void appendRows(const RowStore& block)
{
    std::uint32_t cell = 0;
    for (const std::uint32_t end : block.rowEnds) {
        xmlNode* row = newChild(block.table, block.row.text, block.row.prefix, block.row.local, block.row.utf8);
        for (; cell < end; ++cell) {
            const RowStore::Cell& c = block.cells[cell];
            const NameParts& n = block.names[c.name];
            newAttribute(row, n.text, n.prefix, n.local, n.utf8,
                         valueOfWritten(block.text.constData() + c.offset, c.size).constData());
        }
    }
}

} // namespace

DocumentState* stateOf(const xmlDoc* doc)
{
    return doc ? static_cast<DocumentState*>(doc->_private) : nullptr;
}

const RowStore* blockOf(const xmlNode* element)
{
    if (!element || element->type != XML_ELEMENT_NODE || !element->_private || !stateOf(element->doc))
        return nullptr;
    return static_cast<const RowStore*>(element->_private);
}

RowStore& newBlock(xmlNode* table)
{
    xmlDoc* doc = table->doc;
    auto* state = stateOf(doc);
    if (!state) {
        state = new DocumentState;
        doc->_private = state;
    }
    auto block = std::make_unique<RowStore>();
    block->table = table;
    block->serial = ++state->serials;
    RowStore& made = *block;
    state->blocks.push_back(std::move(block));
    table->_private = &made;
    return made;
}

void materialise(xmlNode* element)
{
    const RowStore* block = blockOf(element);
    if (!block)
        return;
    DocumentState* state = stateOf(element->doc);
    auto& blocks = state->blocks;
    const auto it = std::find_if(blocks.begin(), blocks.end(), [block](const auto& b) { return b.get() == block; });
    // Out of the state first: the rows are nodes now, whatever way their making ends.
    const std::unique_ptr<RowStore> taken = std::move(*it);
    blocks.erase(it);
    element->_private = nullptr;
    appendRows(*taken);
}

void materialiseWithin(xmlNode* top)
{
    for (const auto& block : takeBlocksWithin(top))
        appendRows(*block);
}

void dropBlocksWithin(xmlNode* top)
{
    takeBlocksWithin(top);
}

void freeState(xmlDoc* doc)
{
    DocumentState* state = stateOf(doc);
    if (!state)
        return;
    for (const auto& b : state->blocks)
        b->table->_private = nullptr;
    doc->_private = nullptr;
    delete state;
}

} // namespace detail

// ---- RowBlock ----

RowBlock::RowBlock(Element table, const Name& rowName) : table_(table.handle()), row_(rowName.parts_)
{
    if (!table_)
        throw PlatformError(u"Рядки %1 додано без елемента XML"_s.arg(rowName.text()));
}

void RowBlock::beginRow()
{
    cells_.clear();
    rowText_.truncate(0); // keeps its room for the next row, which clear() would free
    ++rowNumber_;
    open_ = true;
}

std::uint32_t RowBlock::nameIndex(const Name& name)
{
    const QByteArray& wanted = name.parts_.utf8;
    // A copy of a name shares its bytes: most look-ups end at the first comparison.
    const auto same = [&wanted](const detail::NameParts& n) {
        return n.utf8.constData() == wanted.constData() || n.utf8 == wanted;
    };
    if (guess_ < names_.size() && same(names_[guess_]))
        return guess_++;
    // A field left out of a row (a blank value) moves the name on: the name is found by its text.
    const auto found = nameAt_.constFind(wanted);
    const std::uint32_t i = found != nameAt_.cend() ? *found : addedName(name.parts_);
    guess_ = i + 1;
    return i;
}

std::uint32_t RowBlock::addedName(const detail::NameParts& name)
{
    nameAt_.insert(name.utf8, std::uint32_t(names_.size()));
    names_.push_back(name);
    cellOfName_.push_back(0);
    rowOfName_.push_back(0);
    return std::uint32_t(names_.size() - 1);
}

RowBlock::Column RowBlock::column(const Name& name)
{
    columns_.push_back(name.parts_);
    columnNames_.push_back(std::numeric_limits<std::uint32_t>::max());
    return Column(columns_.size() - 1);
}

std::uint32_t RowBlock::nameIndex(Column column)
{
    std::uint32_t& i = columnNames_[column];
    if (i == std::numeric_limits<std::uint32_t>::max()) {
        // Its first value: the attribute of that name, when the rows have one, or a new one.
        const auto found = nameAt_.constFind(columns_[column].utf8);
        i = found != nameAt_.cend() ? *found : addedName(columns_[column]);
    }
    return i;
}

void RowBlock::checkOpen(const QString& name) const
{
    if (!open_)
        throw PlatformError(u"Атрибут %1 задано поза рядком XML"_s.arg(name));
}

template <typename Append>
bool RowBlock::place(std::uint32_t i, const Append& append)
{
    const auto offset = std::uint32_t(rowText_.size());
    if (!append(rowText_))
        return false;
    const detail::RowStore::Cell cell{i, offset, std::uint32_t(rowText_.size()) - offset};
    if (rowOfName_[i] == rowNumber_) {
        cells_[cellOfName_[i]] = cell; // set again: the new value in the old one's place
    } else {
        rowOfName_[i] = rowNumber_;
        cellOfName_[i] = std::uint32_t(cells_.size());
        cells_.push_back(cell);
    }
    return true;
}

namespace {

// The append of place for a value written whole.
template <typename Value>
auto written(const Value& value)
{
    return [&value](QByteArray& text) {
        detail::appendWrittenValue(text, value);
        return true;
    };
}

} // namespace

void RowBlock::set(const Name& name, const QString& value)
{
    checkOpen(name.text());
    place(nameIndex(name), written(value));
}

void RowBlock::set(Column column, const QString& value)
{
    checkOpen(columns_[column].text);
    place(nameIndex(column), written(value));
}

void RowBlock::set(Column column, QLatin1StringView value)
{
    checkOpen(columns_[column].text);
    place(nameIndex(column), written(value));
}

bool RowBlock::setWithout(Column column, const QString& value, std::uint32_t refused)
{
    checkOpen(columns_[column].text);
    return place(nameIndex(column),
                 [&](QByteArray& text) { return detail::appendWrittenValueWithout(text, value, refused); });
}

void RowBlock::endRow()
{
    if (!open_)
        return;
    open_ = false;
    if (cells_.empty())
        return;
    detail::RowStore& block = store();
    block.names.insert(block.names.end(), names_.begin() + qsizetype(block.names.size()), names_.end());
    const auto base = std::uint32_t(block.text.size());
    block.text.append(rowText_);
    for (const detail::RowStore::Cell& c : cells_)
        block.cells.push_back({c.name, base + c.offset, c.size});
    block.rowEnds.push_back(std::uint32_t(block.cells.size()));
}

detail::RowStore& RowBlock::store()
{
    if (const detail::RowStore* held = detail::blockOf(table_)) {
        if (held->serial == serial_)
            return *const_cast<detail::RowStore*>(held);
        // Another handle's rows: they go before these, as elements.
        detail::materialise(table_);
    }
    // The first row, or the first since the rows were made elements: a block of its own.
    detail::RowStore& block = detail::newBlock(table_);
    block.row = row_;
    block.names = names_;
    serial_ = block.serial;
    return block;
}

} // namespace vz::xml
