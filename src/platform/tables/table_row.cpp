/*
 * Decodes fields on demand from the bytes of one record, using the layout of the store that the
 * row keeps alive. Buffered changes, which `Table` puts in after construction, take precedence
 * over the bytes in all reads of a field.
 */
#include "platform/tables/table_row.h"

#include "platform/tables/storage/store.h"

namespace zur {

TableRow::TableRow(std::shared_ptr<storage::Store> store, int number, QByteArray bytes)
    : store_{std::move(store)}, number_{number}, bytes_{std::move(bytes)}
{
}

// The first byte of a record is its deletion mark.
bool TableRow::deleted() const
{
    return bytes_[0] == storage::deleted_mark;
}

const Value TableRow::operator[](const QString& field) const
{
    return at(store_->layout().position(field));
}

Value TableRow::at(int position) const
{
    const auto change = buffered_.find(position);
    return change != buffered_.end() ? change->second : store_->value(bytes_, position);
}

Value TableRow::salvage(const QString& field) const
{
    const int position = store_->layout().position(field);
    const auto change = buffered_.find(position);
    return change != buffered_.end() ? change->second : store_->value_despite_mark(bytes_, position);
}

QString TableRow::padded(const QString& field) const
{
    // Reading strips the padding, so it is put back: "AB" in a field of width 5 becomes "AB" and
    // three blanks.
    return (*this)[field].text().leftJustified(store_->layout().field(field).width);
}

bool TableRow::has_field(const QString& field) const
{
    return store_->layout().find(field).has_value();
}

Record TableRow::record() const
{
    const Layout& layout = store_->layout();
    Record copy;
    // The copy must know whether its names were cut, since it outlives its tie to the layout.
    copy.cut_names_ = layout.has_cut_names();
    copy.entries_.reserve(layout.size());
    for (int position = 0; position < layout.size(); ++position)
        copy.entries_.push_back({layout.fields()[position].name, at(position)});
    return copy;
}

} // namespace zur
