#pragma once

// The tables of an installation: the host's own and the component's, which the host's installation creates. Each is
// a layout, so that it can be read here and checked against what the component expects.

#include "platform/tables/layout.h"

#include <vector>

namespace zur::standin {

/// A table file of an installation.
struct TableFile {
    /// Under the data root, as the host writes it.
    const char* path = "";
    Layout layout;
};

/// Where the tables lie under the data root, as the host and the component write their paths.
namespace table_paths {
inline constexpr auto queue = "016\\Free\\ZUR.DBF";
inline constexpr auto connection_settings = "016\\Free\\NastLirn.dbf";
inline constexpr auto cars = "Vozidla\\Vozid_EV.dbf";
inline constexpr auto customers = "Zakaznik\\zakaz_EV.dbf";
inline constexpr auto contact_persons = "Zakaznik\\zakaz_ko.dbf";
inline constexpr auto addresses = "Zakaznik\\zakadr_d.dbf";
inline constexpr auto phones = "Zakaznik\\zakaz_ts.dbf";
inline constexpr auto relations = "Zakaznik\\ze_relat.dbf";
inline constexpr auto consents = "Zakaznik\\szou\\zakaz_ou.dbf";
inline constexpr auto category_links = "Zakaznik\\ze_zarsk.dbf";
inline constexpr auto categories = "Zakaznik\\ze_cissk.dbf";
inline constexpr auto stock = "Salon\\SkladSal\\auta.dbf";
inline constexpr auto sold_cars = "Salon\\SkladSal\\autaar.dbf";
inline constexpr auto sold_equipment = "Salon\\SkladSal\\vybavy_a.dbf";
inline constexpr auto document_lines = "Salon\\SkladSal\\ed_dopl.dbf";
inline constexpr auto price_offers = "Salon\\SkladSal\\cennab.dbf";
inline constexpr auto showroom_documents = "Salon\\SkladSal\\evdokl.dbf";
inline constexpr auto workshop_orders = "Servis\\zakazky.dbf";
/// The lines of the workshop orders: labour ("L") and parts ("S").
inline constexpr auto workshop_order_lines = "Servis\\zakpol.dbf";
inline constexpr auto order_values = "Servis\\zakrelat\\zak_values.dbf";
/// The receipts of counter sales of parts, and their lines in the layout of an order's.
inline constexpr auto counter_sales = "Sklad\\prodejky.dbf";
inline constexpr auto counter_sale_lines = "Sklad\\prodpol.dbf";
inline constexpr auto employees = "Mzdy\\ZAK.dbf";
inline constexpr auto users = "Uzivatel\\uzivev_d.dbf";
inline constexpr auto warehouses = "Salon\\SystmSal\\sklnast.dbf";
inline constexpr auto recall_actions = "Servis\\Akce\\Akc_Typ.dbf";
inline constexpr auto recall_vins = "Servis\\Akce\\Akc_H.dbf";
inline constexpr auto recall_work = "Servis\\Akce\\Akc_Dily.dbf";
inline constexpr auto vehicle_code_list = "016\\Free\\Kmen_Dat.dbf";
inline constexpr auto dealers = "016\\Free\\Dealer_S.dbf";
inline constexpr auto dealer_addresses = "016\\Free\\Dealer_A.dbf";
inline constexpr auto packet_groups = "016\\Free\\ZUR_PCV.dbf";
inline constexpr auto packet_items = "016\\Free\\ZUR_PCI.dbf";
} // namespace table_paths

/// Every table under the data root of a fresh installation, empty.
const std::vector<TableFile>& data_tables();

/// The data of the host's used-car and rental modules, under the installation's root, empty.
const std::vector<TableFile>& module_tables();
inline constexpr auto used_car_memory = "Quelvo\\data\\Memory.dbf";
inline constexpr auto rental_memory = "Remintar\\data\\Memory.dbf";
namespace module_paths {
inline constexpr auto used_cars = "Quelvo\\data\\Auta.dbf";
inline constexpr auto used_car_archive = "Quelvo\\data\\ArchAuta.dbf";
inline constexpr auto used_car_records = "Quelvo\\data\\Techpo.dbf";
inline constexpr auto used_car_record_archive = "Quelvo\\data\\ArchTech.dbf";
inline constexpr auto used_car_invoices = "Quelvo\\data\\Pohled.dbf";
inline constexpr auto used_car_invoices_2 = "Quelvo\\data\\Pohledf2.dbf";
inline constexpr auto used_car_costs = "Quelvo\\data\\Naklady.dbf";
inline constexpr auto used_car_cost_archive = "Quelvo\\data\\ArchNakl.dbf";
inline constexpr auto rental_invoices = "Remintar\\data\\Pohled.dbf";
inline constexpr auto rentals = "Remintar\\data\\Pujcky.dbf";
inline constexpr auto rental_cars = "Remintar\\data\\Auta.dbf";
} // namespace module_paths

/// The host's log of calls to web services, in its system root.
inline constexpr auto web_service_log_path = "Ws_log.dbf";
const Layout& web_service_log_layout();

/// The host's language tables, in their own folder of the installation, in the order in which they are loaded: a
/// text for each key, kept exactly, since the texts are fragments of messages. The component's texts are in the third.
inline constexpr const char* language_paths[] = {"language\\mlt_106.dbf", "language\\mlt_001.dbf",
                                                 "language\\mlt_000.dbf", "language\\mlt_DBC.dbf"};
inline constexpr auto language_path = language_paths[2];
const Layout& language_layout();

} // namespace zur::standin
