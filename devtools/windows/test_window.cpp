/*
 * Lets a developer enter or pick a VIN and look at a table. The picker and the plain view are
 * modal lists over an open table; the picker's result is the position of the table's cursor, which
 * the calling function reads after the list closes. A derived window calls vin_row() while it
 * builds its body, and that call sets the pointers on which reading, checking and picking rely. A
 * refused VIN sets a flag that the box's background function reads.
 */
#include "devtools/windows/test_window.h"

#include "platform/core/text.h"
#include "platform/ui/boxes.h"
#include "platform/ui/grid.h"
#include "queries/requests.h"

namespace zur {
namespace {

// Returns nothing itself: choosing a line just hides the window, which ends show_modal() in
// pick_vin(). That function then reads the car under the cursor.
class PickerList final : public Window {
public:
    PickerList(Desktop& desktop, const Workspace& tables, const QString& alias)
        : Window{desktop, "VIN_picker", "Vozid_EV"}, grid_{"grdVozid"}
    {
        grid_.bind({tables, alias}, {column("V_VIN", "V_VIN"), column("V_SPZ", "V_SPZ"), column("V_MODEL", "V_Model"),
                                     column("V_KOD", "V_kod")});
        grid_.read_only().visible_rows(12).on_choose([this] { hide(); });
        allow_close();
        set_body(Column{grid_.tall(), Row{Stretch{}, exit_button("cmdKonec")}});
    }

private:
    Grid grid_;
};

// Takes its columns from the table's own layout, so it fits tables of different shapes. The alias
// has to be open when it is constructed; browse() checks that.
class TableView final : public Window {
public:
    TableView(Desktop& desktop, const Workspace& tables, const QString& alias)
        : Window{desktop, "Browse", alias}, grid_{"grdBrowse"}
    {
        std::vector<GridColumn> columns;
        for (const Field& field : tables.table(alias).layout().fields())
            columns.push_back(column(field.name, field.name));
        grid_.bind({tables, alias}, std::move(columns));
        grid_.read_only().visible_rows(15);
        allow_close();
        set_body(Column{grid_.tall(), Row{Stretch{}, exit_button("cmdKonec")}});
    }

private:
    Grid grid_;
};

/// The VIN box: capitals as they are typed, at most 17 of them.
class VinLine : public Control<VinLine, QLineEdit> {
public:
    VinLine() : Control{new QLineEdit, {}}
    {
        named("txtIVIN");
        // The connection holds the widget itself, both as context and in the handler, and not this
        // object. That lets a VinLine be a short-lived local in vin_row() while the box goes on
        // working.
        QLineEdit* line = &**this;
        line->setMaxLength(17);
        // textEdited is sent for the user's typing and not for setText(), so the correction below
        // does not call the handler again. Text that code puts into the box is not turned into
        // capitals.
        QObject::connect(line, &QLineEdit::textEdited, line, [line](const QString& text) {
            // Leaves correct text alone, since setText() would also clear the undo history of the
            // box.
            if (text == text.toUpper())
                return;
            // setText() moves the cursor to the end. Without restoring it, typing a small letter
            // in the middle of a VIN would throw the user to the end of the line.
            const int cursor = line->cursorPosition();
            line->setText(text.toUpper());
            line->setCursorPosition(cursor);
        });
    }
};

} // namespace

bool vin_accepted(const QString& vin, const QString& machine_id, const QString& machine_prefix)
{
    // The machine test comes first and decides alone: with a matching machine id even a blank VIN
    // passes.
    return has_prefix(upper(machine_id), machine_prefix) || (!is_blank(vin) && is_full_vin(vin));
}

std::optional<QString> pick_vin(Workstation& workstation)
{
    const Settings& settings = workstation.settings;
    // A workspace of its own, so the developer table never appears among the tables of the window
    // that asked.
    Workspace tables;
    std::optional<OpenTable> cars;
    if (guarded([&] {
            cars.emplace(tables.open(settings.developer_vehicle_table, "Vozid_EV", {.sharing = Sharing::shared}));
        }))
        return std::nullopt;
    cars->set_filter([&](const TableRow& car) { return has_prefix(car["V_VIN"].text(), settings.vin_prefix); });
    // go_bottom() also tells whether the filter left any car, so an empty list is never shown.
    if (!cars->go_bottom())
        return std::nullopt;
    PickerList{workstation.desktop, tables, "Vozid_EV"}.show_modal();
    // The grid and this table share a cursor, so the current row is the car last chosen. "Konec"
    // is not a cancel: it leaves the cursor where it was, and that car is returned.
    if (cars->eof())
        return std::nullopt;
    return trim((*cars)["V_VIN"].text());
}

void browse(Workstation& workstation, const Workspace& tables, const QString& alias)
{
    // A table that is not open is passed over silently; the view would need its layout.
    if (tables.is_open(alias))
        TableView{workstation.desktop, tables, alias}.show_modal();
}

VinTestWindow::VinTestWindow(Workstation& workstation, Identity identity, const QString& name, const QString& caption)
    : QueryWindow{workstation, std::move(identity), name, caption}
{
}

QString VinTestWindow::vin() const
{
    return trim(txtIVIN_->text());
}

LayoutItem VinTestWindow::vin_row(const LayoutItems& buttons)
{
    // The local object goes away at the end, while the box stays in the layout and txtIVIN_ points
    // to it. vin(), vin_passes() and pick() use that pointer without testing it, so a derived
    // window has to call vin_row() before any of them.
    const VinLine line;
    txtIVIN_ = &*line;
    txtIVIN_->setMinimumWidth(fontMetrics().horizontalAdvance('W') * 18);
    const Button picker = button("cmdPick", "...", [this] { pick(); }).tip("Vybrat vůz z vývojářské tabulky vozidel");
    picker->setFixedWidth(fontMetrics().horizontalAdvance("...") * 4);
    LayoutItems items{line.caption("VIN").background([this] { return refused_ ? refused_vin : QColor{}; }), picker};
    // With no buttons the pointer stays null, and pick() then leaves the focus alone.
    if (!buttons.empty())
        after_pick_ = buttons.front().widget();
    items.insert(items.end(), buttons.begin(), buttons.end());
    items.push_back(Stretch{});
    return Row{items};
}

bool VinTestWindow::vin_passes()
{
    if (vin_accepted(txtIVIN_->text(), workstation().gokh().c_machineid, workstation().settings.machine_id_prefix))
        return true;
    refused_ = true;
    return false;
}

void VinTestWindow::pick()
{
    // Without a car the text in the box stays. The focus moves on in either case.
    if (const std::optional<QString> picked = pick_vin(workstation()))
        txtIVIN_->setText(*picked);
    if (after_pick_)
        after_pick_->setFocus();
}

} // namespace zur
