#pragma once

// What the developers' test windows share: the VIN box with its check and its picker over the developer vehicle
// table, and a plain view of a table. Unlike the staff's windows, a test window shows whatever result table is open
// under the name it looks for, also one that an earlier request left when the last one made none.

#include "queries/query_window.h"

namespace zur {

/// The colour of a VIN box whose VIN was refused. Nothing takes it away while the window is open.
inline constexpr QColor refused_vin{255, 128, 128};

/// Whether a VIN may be sent: on the maker's own machines (the machine id begins with `machine_prefix`, in any case)
/// always, elsewhere only a full one.
bool vin_accepted(const QString& vin, const QString& machine_id, const QString& machine_prefix);

/// The VIN picker "...": the cars of the developer vehicle table whose `V_VIN` begins with the maker's VIN prefix,
/// opened shared and read-only, starting on the last of them. Gives the `V_VIN`, without blanks, of the car on which
/// the list was closed; nothing when the table cannot be opened or lists no car.
std::optional<QString> pick_vin(Workstation& workstation);

/// A plain view of every field of every row of a table, which stays until the user closes it.
void browse(Workstation& workstation, const Workspace& tables, const QString& alias);

/// A test window with a VIN box `txtIVIN` (capitals, at most 17 characters) and its picker.
class VinTestWindow : public QueryWindow {
public:
    /// What the box holds, without the blanks around it.
    QString vin() const;

protected:
    VinTestWindow(Workstation& workstation, Identity identity, const QString& name, const QString& caption);

    /// "VIN", the box, "..." and then `buttons`, the first of which takes the focus after a pick.
    LayoutItem vin_row(const LayoutItems& buttons);
    /// The first step of each send button: false, with the box coloured, for a VIN that is not to be sent.
    bool vin_passes();

private:
    void pick();

    QLineEdit* txtIVIN_ = nullptr;
    bool refused_ = false;
    QWidget* after_pick_ = nullptr;
};

} // namespace zur
