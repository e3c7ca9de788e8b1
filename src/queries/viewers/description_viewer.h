#pragma once

#include "platform/ui/window.h"
#include "queries/viewers/building_blocks.h"

namespace zur {

/// The colour of a packet of a car description, by its group: exterior, interior or any other.
QColor packet_colour(const QString& Type);
/// The colour of a wheel and tyre combination: grey for an alternative one.
QColor wheel_colour(const QString& Alternativ);

/// The three single values of a car description, from the rows of `x_GetCarDescriptionSet`; the last row of a type
/// wins.
struct DescriptionValues {
    QString tow_device;
    QString certificate_number;
    QString colour;
};
DescriptionValues description_values(const Table& descriptions);

/// "GetCarDescriptionSet": the technical data, equipment, wheels and emission directives of one configuration or car,
/// from the six tables of a description reply in the opener's tables. It closes none of them.
class frm_getcardescriptionset final : public Window {
public:
    /// Null unless all six tables are open.
    static std::unique_ptr<frm_getcardescriptionset> create(Workstation& workstation, const Workspace& tables);

    DescriptionValues values;
    /// `WarningCod` and `WarMes` of the first warning, when there is one.
    Value warning_code;
    QString warning_message;

private:
    frm_getcardescriptionset(Workstation& workstation, const Workspace& tables);
};

} // namespace zur
