/*
 * Puts one buffered car record, or the list of packet groups, on screen. The car card opens the
 * register in the caller's workspace, seeks the car, turns buffering on and then ties the boxes to
 * the record, so typed values wait in the buffer until `save` commits them and calls back. The
 * packet window owns its table and shows the VIN as a label without filtering the grid by it.
 * `PacketList` notes the query and then runs that window modally.
 */
#include "standin/host/cars.h"

#include "platform/core/files.h"
#include "platform/ui/boxes.h"
#include "platform/ui/grid.h"
#include "standin/host/tables.h"

#include <QWidget>

namespace zur::standin {

/// `cntVozid`: the boxes of the car, which the component has read anew after it has written into the car.
class CarPageWidget final : public QWidget, public CarCardPage {
public:
    // The window passes itself while it is still being constructed, so this constructor must do no
    // more than keep the reference.
    explicit CarPageWidget(Window& window) : window_{window} { setObjectName("cntVozid"); }

    // Goes through the whole window, because the label on "Seznam" reads the same record as the
    // boxes here.
    void Refresh() override { window_.refresh(); }

private:
    Window& window_;
};

CarCardWindow::CarCardWindow(Desktop& desktop, Workspace& workspace, const QString& data_root, qint64 V_ID,
                             std::function<void(qint64)> saved)
    : Window{desktop, "car_vozy", "Karta vozidla"},
      cars_{workspace.open(join_path(data_root, table_paths::cars), "Vozid_EV")},
      V_ID_{V_ID},
      saved_{std::move(saved)},
      page_{new CarPageWidget{*this}}
{
    // Has to come before the boxes are bound, since they show the record the table stands on.
    if (!cars_.seek("V_ID", V_ID))
        throw Error{errors::invalid_argument, QString{"Vozidlo %1 neexistuje"}.arg(V_ID)};
    // Buffering starts before any box exists, so the commit in `save` is what first writes a typed
    // value.
    cars_.set_buffered(true);
    const RecordSource car{static_cast<const Table&>(cars_)};
    fill(*page_,
         Column{
             Row{box("txtV_ID", "Číslo", car["V_ID"]).read_only(), box("txtV_VIN", "VIN", car["V_VIN"]).wide()},
             Row{box("txtV_SPZ", "SPZ", car["V_SPZ"]), box("txtV_KEY", "ZUR ID", car["V_KEY"]).read_only()},
             box("txtV_MODEL", "Model", car["V_MODEL"]).wide(),
             Row{box("txtV_DRUH", "Druh", car["V_DRUH"]), box("txtV_KOD", "Kód", car["V_KOD"]),
                 box("txtV_KOD2", "Kód 2", car["V_KOD2"])},
             Row{box("txtV_BARVA", "Barva", car["V_BARVA"]), box("txtV_K_BARVA", "Kód barvy", car["V_K_BARVA"])},
             Row{box("txtV_VYKON", "Výkon kW", car["V_VYKON"]), box("txtV_OBSAH", "Objem cm3", car["V_OBSAH"]),
                 box("txtV_MODELR", "Modelový rok", car["V_MODELR"])},
             Row{box("txtV_MOT", "Motor", car["V_MOT"]), box("txtV_PROVED", "Typ motoru", car["V_PROVED"]),
                 box("txtV_PREVOD", "Převodovka", car["V_PREVOD"])},
             Row{box("txtV_DAT_PROD", "Prodáno", car["V_DAT_PROD"]), box("txtV_STK", "STK do", car["V_STK"]),
                 box("txtV_EMISE", "Emise", car["V_EMISE"])},
             Row{box("txtV_Z_ID", "Držitel", car["V_Z_ID"]), box("txtV_L_ID", "Uživatel", car["V_L_ID"]),
                 box("txtV_L_Typ", "Druh užívání", car["V_L_Typ"])},
         },
         0);
    const Pages pages{
        "cpageframe1",
        {{"Seznam",
          label("lblSeznam", [this] { return cars_["V_SPZ"].trimmed() + "  " + cars_["V_MODEL"].trimmed(); })},
         {"Vozidlo", Column{LayoutItem{page_}}.named("page2")}}};
    // Pages count from one, so 2 opens the card on "Vozidlo", the second entry above.
    pages.show_page(2);
    set_body(Column{
        pages,
        Row{Stretch{}, button("cmdUlozit", "Uložit", [this] { save(); }), exit_button()},
    });
}

void CarCardWindow::save()
{
    // The commit comes first, so that `saved_` finds the new values in the register; if it throws,
    // `saved_` is not called.
    cars_.commit();
    if (saved_)
        saved_(V_ID_);
}

PacketListWindow::PacketListWindow(Desktop& desktop, const QString& data_root, const PackageListQuery& parameters)
    : Window{desktop, "fep_pakety_016", "Servisní pakety"},
      packets_{open_table(join_path(data_root, table_paths::packet_groups))},
      vin_{parameters.vin.value_or(QString{})}
{
    packets_.go_top();
    set_body(Column{
        Row{label("VIN:"), label("lblVIN", vin_.isEmpty() ? QString{"všechna vozidla"} : vin_).bold(), Stretch{}},
        grid("grdPakety", packets_,
             {column("Značka", "Brand").centred(), column("Kód", trimmed("Code")),
              column("Popis", trimmed("Descriptio")).wrapped(), column("Verze", trimmed("Version"))})
            .read_only()
            .visible_rows(10),
        Row{Stretch{}, exit_button()},
    });
}

void PacketList::_get_package_list(const PackageListQuery& parameters)
{
    // Recorded before the modal window opens, so the query can be read while the list is still on
    // screen.
    queries_.push_back(parameters);
    PacketListWindow{desktop_, data_root_, parameters}.show_modal();
}

} // namespace zur::standin
