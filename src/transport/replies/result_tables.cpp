/*
 * Defines the column names, types and widths of the result tables that several parse methods fill
 * by field name.
 */
#include "transport/replies/result_tables.h"

namespace zur::result_tables {

using namespace fields;

const Layout x_InsUpdCus{integer("Number"), integer("CustId"), date_time("Version"), integer("ErrCode"),
                         text("ErrMessage", 250)};

const Layout x_InsUpdCar{integer("Number"), integer("CarId"), integer("ErrCode"), text("ErrMessage", 250)};

// It shares Number and the three commission fields with x_GetWarnings, so a reader's buffer can
// carry them between the two.
const Layout x_GetErrors{integer("Number"), text("ComBID", 3),      text("ComYear", 4),
                         text("ComID", 6),  text("ErrorText", 200), integer("ErrorCode")};

const Layout x_GetWarnings{integer("Number"), text("ComBID", 3),       text("ComYear", 4),
                           text("ComID", 6),  text("WarningTex", 200), integer("WarningCod")};

// The parse method getcarsonroad2 maps some service names to these columns, such as COLOUR to
// Color, so a rename here has to be made there too.
const Layout x_GetCarsOnRoad{
    integer("Number"),   integer("CarId"),    text("OrgId", 5),      text("ComiseBID", 3),    text("ComiseYear", 4),
    text("ComiseId", 6), text("Fabrikat", 1), text("VIN", 17),       date("DateOrder"),       date("DateProd"),
    text("ModelKey", 6), text("Model", 50),   text("ModelYear", 4),  text("ColorDescr", 150), text("Color", 6),
    integer("CustID"),   integer("Status"),   integer("DealerCarT"), date("DateDelive"),
};

} // namespace zur::result_tables
