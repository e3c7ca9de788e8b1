#pragma once

#include <QStringList>

#include <initializer_list>
#include <optional>
#include <vector>

namespace zur {

/// Each by the letter that stands for it in a table file.
enum class FieldType : char {
    text = 'C',
    numeric = 'N',
    integer = 'I',
    currency = 'Y',
    date = 'D',
    date_time = 'T',
    logical = 'L',
    memo = 'M',
};

struct Field {
    QString name;
    FieldType type;
    /// The bytes it takes in a record: for a text its characters, for a numeric its digits with sign and point.
    int width;
    int decimals = 0;
    /// An integer that numbers the appended rows by itself.
    bool assigns_ids = false;
};

/// The makers of fields. Say `using namespace fields;` where layouts are written.
namespace fields {
Field text(QString name, int width);
Field numeric(QString name, int width, int decimals = 0);
/// 32 bits, signed.
Field integer(QString name);
/// An integer that gives each appended row the next id, from 1, unless the row brings one of its own.
Field auto_id(QString name);
/// Four decimal places.
Field currency(QString name);
Field date(QString name);
Field date_time(QString name);
Field logical(QString name);
/// A text of any length, kept exactly.
Field memo(QString name);
} // namespace fields

/// A named key to look rows up by. Every field is also a tag of its own name, without being declared.
struct Tag {
    QString name;
    QStringList fields;
};

/// A table file keeps this many characters of a field's name, and a longer name finds the field by them.
constexpr int stored_name_length = 10;

/// The fields of a table, in order, and its tags:
///
///     const Layout terms = Layout{integer("ContractId"), integer("M_ID"), text("M_CI", 55)}
///                              .tagged("ContractID", {"ContractId", "M_ID"});
class Layout {
public:
    Layout() = default;
    Layout(std::initializer_list<Field> fields) : fields_{fields} {}
    explicit Layout(std::vector<Field> fields) : fields_{std::move(fields)} {}
    /// The layout of a table file, whose names are cut to `stored_name_length`.
    static Layout stored(std::vector<Field> fields, std::vector<Tag> tags);

    /// This layout with one more tag.
    [[nodiscard]] Layout tagged(QString name, QStringList fields) const;
    /// The fields and tags of this layout, then those of `more`.
    Layout operator+(const Layout& more) const;

    const std::vector<Field>& fields() const { return fields_; }
    const std::vector<Tag>& tags() const { return tags_; }
    int size() const { return static_cast<int>(fields_.size()); }
    bool has_cut_names() const { return cut_names_; }

    /// The position of a field, from 0. Names ignore case.
    std::optional<int> find(const QString& name) const;
    /// The same, but a missing field is an `Error`.
    int position(const QString& name) const;
    const Field& field(const QString& name) const { return fields_[position(name)]; }
    /// The positions of a tag's fields; an `Error` when there is no such tag.
    std::vector<int> key_fields(const QString& tag) const;

private:
    std::vector<Field> fields_;
    std::vector<Tag> tags_;
    bool cut_names_ = false;
};

} // namespace zur
