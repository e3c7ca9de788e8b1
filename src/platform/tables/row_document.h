#pragma once

// One row as an XML document, the form in which queue payloads are stored:
//
//     <?xml version = "1.0" encoding="Windows-1252" standalone="yes"?>
//     <DunelData><c_UCL><vin>TFK...</vin><stamp>2024-07-02</stamp></c_UCL></DunelData>
//
// The declaration is part of the form and says nothing about the text, which is Unicode like any other.

#include "platform/tables/table.h"

namespace zur {

/// The document of `values`, in their order and under their names, each written as its `Value::text`.
QString row_document(const QString& row_element, const Record& values);

/// The texts of a document's row, whatever its root and row elements are called; nothing when it has no row. A text
/// that is not such a document is an `Error`.
std::optional<Record> read_row_document(const QString& document);

/// Appends the document's row to `table`, matching by name; false when it has no row.
bool append_row_document(const Table& table, const QString& document);

} // namespace zur
