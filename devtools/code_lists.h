#pragma once

// `pp_import`: the maker's two service-packet code lists, read from their delivery files into work tables in the
// default workspace, for a developer to look at. Nothing in the component reads the tables.

#include "platform/tables/workspace.h"

namespace zur {

/// The values of one line of a delivery file: separated by commas, a text value in single quotes, quotes kept. A
/// comma between quotes belongs to the value.
QStringList delivery_values(const QString& line);

/// Fills `c_PP_servisnr` from c_pp_ppservisnr.da0 (the lines of brand 'C') and `c_PP_nr` from c_pp_ppnr.da0 (the
/// lines with an id above 0), both in `folder`, and leaves both open in `workspace`. A text value is cut to its
/// field's width with its opening quote, and then loses its quotes, except `normap` and `normam`. A file that
/// cannot be read raises an `Error`; what was loaded before stays.
void pp_import(Workspace& workspace, const QString& folder);

} // namespace zur
