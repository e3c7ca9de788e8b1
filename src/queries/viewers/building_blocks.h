#pragma once

// What the viewers of ZUR's replies share, and what other windows take over from them: the car boxes and
// the price pages.

#include "platform/core/decimal.h"
#include "platform/ui/boxes.h"
#include "platform/ui/grid.h"
#include "platform/ui/labels.h"
#include "platform/ui/layout.h"
#include "workstation/workstation.h"

namespace zur {

/// The mask of every amount in these windows.
inline constexpr auto money_mask = "999 999 999.99";

/// The strip across the head of a viewer: the maker's logo, the title and the logo of ZUR.
LayoutItem viewer_banner(const Host& host, const QString& title);

/// A box that shows a field and cannot be changed. A click on it puts its text, without the blanks around it, on the
/// clipboard.
TextBox copied_box(const QString& name, const QString& caption, const Bound& value);

/// The boxes of one car's ZUR master data, over a table of the layout of `x_GetCarDetail`. All are display-only.
LayoutItem car_detail_boxes(const RecordSource& car);

// The price detail of a car, as rules of values.

/// What the dealer pays for the car and what it sells it for, by the components of one price-detail row.
struct PriceTotals {
    Decimal purchase;
    Decimal sale;

    Decimal difference() const { return sale - purchase; }
};

/// Purchase: model, colour, both transports, insurance, other costs, revaluation and handing over. Sale: model, colour
/// and the bonuses. A component that the reply left out counts as 0.
PriceTotals price_totals(const TableRow& price_detail);
/// The same over the packets of a price detail: `PackageCos` and `PackagePri` summed over every row.
PriceTotals packet_totals(const Table& packets);
/// "Standard" for the consumer family "0", "FLEET" for any other, an empty one too.
QString customer_category(const QString& ConFam);

/// The three pages of a GetCarPriceDetail reply, over its five tables in `tables`: "Detail", "Výbava" and "Hlášení".
/// The totals are reckoned when the pages are made; they are not bound and do not follow later changes of the rows.
class PricePages {
public:
    explicit PricePages(const Workspace& tables);

    /// Reckons the totals anew from the current price-detail row and the whole packet table.
    void reckon();
    /// Called once; the pages live in the window that places them.
    Pages pages();

    PriceTotals totals;
    PriceTotals packets;
    QString category;

private:
    const Workspace& tables_;
};

/// The grids of warnings and errors of a price detail or a configuration: `grdWarning` over `x_GetWarnings` and
/// `grdErrors` over `x_GetErrors`.
Grid warnings_grid(const RecordSource& warnings);
Grid errors_grid(const RecordSource& errors);

} // namespace zur
