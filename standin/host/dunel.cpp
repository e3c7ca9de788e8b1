/*
 * Runs a small host on one installation and hands the component its objects: customer services,
 * builders, texts, an error handler and a log. A request for a service first asks the shared
 * Faults by name, which may throw or turn the answer into null, and only then is an object built,
 * mostly over the tables in the data root. Starting has a fixed order: the folder is checked, the
 * language tables are read, then the main screen is made on the system object. Lines opened there
 * lead back to the customer and car cards, whose saves are passed on through the hooks card_saved
 * and car_saved.
 */
#include "standin/host/dunel.h"

#include "platform/core/files.h"
#include "platform/tables/table.h"
#include "platform/ui/desktop.h"
#include "standin/host/business_cases.h"
#include "standin/host/cars.h"
#include "standin/host/customers.h"
#include "standin/host/main_screen.h"
#include "standin/host/sample.h"
#include "standin/host/tables.h"

namespace zur::standin {

DunelSystemObject::DunelSystemObject(const Installation& installation, Desktop& desktop, const Faults& faults)
    : supported{brands::ferok, brands::ferok_fleet}, desktop_{desktop}, faults_{faults}
{
    // With the separator at the end, as the host writes its folders.
    cfn_root = installation.folder() + '/';
    cfn_dataroot = installation.data_root() + '/';
    cfn_systemroot = installation.system_root() + '/';
    cfn_khdisk = installation.import_folder() + '/';
    cfl_kvorroot = installation.program_folder() + '/';
    cfl_apptemp = installation.temporary_folder() + '/';

    ckodfirmy = sample::company_code;
    f_id = sample::establishment;
    iNarodspec = 1;
    cez_za_stat = "CZ";
    iez_vychsplatnost = 14;
    ccurrency_kod = "CZK";
    ccurrency_symbol = "Kč";

    uzi_ID = sample::user_id;
    uzi_uzjm = sample::user_login;
    uzi_jmeno = sample::user_name;
    ouzivatel = {{10, sample::user_phone}, {40, sample::user_email}};
    c_machineid = sample::machine_id;
}

void DunelSystemObject::znacPodpProv(qint64 establishment, int brand)
{
    if (!oBrandSettings)
        return;
    const Table settings = open_table(join_path(cfn_dataroot, table_paths::connection_settings));
    // The row is looked up by establishment alone; the brand goes just into the key of the record.
    // Two brands of one establishment therefore get separate records with the same values.
    const auto row =
        settings.find_if([&](const TableRow& candidate) { return candidate["f_id"].integer() == establishment; });
    if (!row)
        return;
    (*oBrandSettings)[{establishment, brand}] = std::make_shared<SettingsRecord>(SettingsRecord{
        .f_id = establishment,
        .OrgId = (*row)["OrgId"].text(),
        .ClientId = (*row)["ClientId"].text(),
        .Certificat = (*row)["Certificat"].text(),
        .p_korvel = (*row)["p_korvel"].text(),
        .p_flags = (*row)["p_flags"].integer(),
        .npc = (*row)["npc"].integer(),
    });
}

std::optional<CustomerCard> DunelSystemObject::zakaznik_karta(qint64 Z_ID, CardMode mode)
{
    if (faults_.strike("zakaznik_karta"))
        return std::nullopt;
    CustomerCard card = read_card(cfn_dataroot, Z_ID);
    // Reading hands back even a card of kind not_loaded, so the caller must look at Z_PF. Editing
    // gives nothing for such a customer and opens no window.
    if (mode == CardMode::read)
        return card;
    if (card.Z_PF == customer_kinds::not_loaded)
        return std::nullopt;
    // The id is stored before the hook runs, because the hook may read iCustCardZ_id. The hook is
    // looked up at the moment of saving, so it can be set or changed after construction.
    CustomerCardWindow editor{desktop_, cfn_dataroot, std::move(card), [this](qint64 saved) {
                                  iCustCardZ_id = saved;
                                  if (card_saved)
                                      card_saved(saved);
                              }};
    editor.show_modal();
    // The card was moved into the editor, so the answer is read again from the tables: the new
    // values after a save, the stored ones after leaving without it.
    return read_card(cfn_dataroot, Z_ID);
}

std::unique_ptr<CustomerRelations> DunelSystemObject::zakaznik_hodnoty()
{
    if (faults_.strike("zakaznik_hodnoty"))
        return nullptr;
    // The made object gets the faults too, so each of its methods can still fail under its own
    // name.
    return std::make_unique<TableCustomerRelations>(cfn_dataroot, faults_);
}

std::unique_ptr<CustomerConsents> DunelSystemObject::zakaznik_szou()
{
    if (faults_.strike("zakaznik_szou"))
        return nullptr;
    return std::make_unique<TableCustomerConsents>(cfn_dataroot, faults_);
}

std::optional<qint64> DunelSystemObject::Zakaznik_evidence()
{
    if (faults_.strike("Zakaznik_evidence"))
        return std::nullopt;
    CustomerPicker picker{desktop_, cfn_dataroot};
    picker.show_modal();
    return picker.chosen;
}

void TableLanguageManager::popload(const QString& path)
{
    // Keys are trimmed here and in PS, so padding on either side doesn't matter. A table loaded
    // later replaces texts of equal keys.
    for (const TableRow& row : open_table(path).rows())
        texts_[row["klic"].trimmed()] = row["text"].text();
}

QString TableLanguageManager::PS(const QString& key)
{
    const auto text = texts_.find(key.trimmed());
    return text == texts_.end() ? key : text->second;
}

void RecordingErrorHandler::Handle(const QString& reporter, const Error& error)
{
    // The error is kept before the log is written, so it is remembered even if the writing fails.
    // lPreskocDialog suppresses just the message, not the record or the log entry.
    handled_.push_back({reporter, error});
    const QString text = QString{"%1: chyba %2 v %3, řádek %4: %5"}.arg(
        reporter, QString::number(error.number), error.procedure(), QString::number(error.line()), error.message);
    append_text_file(log_file_, display(desktop_.clock().now()) + ' ' + text + "\r\n");
    if (!lPreskocDialog)
        desktop_.message(text, Icon::stop, "Chyba");
}

bool TableWebServiceLog::vytvor_LOG()
{
    return file_exists(path_);
}

void TableWebServiceLog::DO(const Ws_log& record)
{
    open_table(path_).append({{"Cas", clock_.now()},
                              {"id_oper", record.id_oper},
                              {"result", record.result},
                              {"log", record.log},
                              {"uzivatel", record.uzivatel},
                              {"logTabulka", record.logTabulka}});
}

// The system object keeps a reference to faults, which works because faults is declared before
// system_ and so is constructed first and destroyed last.
Dunel::Dunel(const Installation& installation, Desktop& desktop)
    : installation_{installation},
      desktop_{desktop},
      system_{installation, desktop, faults},
      errors_{desktop, join_path(installation.system_root(), "Chyby.log")},
      log_{desktop.clock(), join_path(installation.system_root(), web_service_log_path)}
{
    installation_.check();
    for (const char* path : language_paths)
        language_.popload(join_path(installation_.folder(), path));
    screen_ = std::make_unique<MainScreen>(system_);
    screen_->open_line = [this](const QString& agenda, qint64 id) {
        desktop_.attempt([&] {
            if (agenda == "Zákazníci")
                system_.zakaznik_karta(id, CardMode::edit);
            else if (agenda == "Vozidla")
                open_car_card(id);
        });
    };
    desktop.set_main_screen(*screen_);
}

// Defined here, where MainScreen is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
Dunel::~Dunel() = default;

QWidget& Dunel::main_screen()
{
    return *screen_;
}

QWidget* Dunel::goAutoDunel()
{
    return screen_->goAutoDunel();
}

} // namespace zur::standin

namespace zur::standin {

// The fault is asked first, so maker doesn't run when the class is to fail. Callers name Made
// explicitly because it cannot be deduced from a lambda.
template <typename Made>
std::unique_ptr<Made> Dunel::make(const QString& name, std::function<std::unique_ptr<Made>()> maker)
{
    if (faults.strike(name))
        return nullptr;
    return maker();
}

std::unique_ptr<ObjectManager> Dunel::object_manager()
{
    return make<ObjectManager>("object_manager", [this] { return std::make_unique<XmlObjectManager>(faults); });
}

std::unique_ptr<VatCalculator> Dunel::cDPH(const VatSettings& settings)
{
    return make<VatCalculator>("cDPH", [&] { return std::make_unique<DocumentVat>(settings); });
}

std::unique_ptr<OrderBuilder> Dunel::fep_zur_016()
{
    return make<OrderBuilder>("fep_zur_016", [this] { return std::make_unique<BrandModuleOrders>(system_, faults); });
}

std::unique_ptr<OrderBuilder2> Dunel::fep_zur_016_2()
{
    return make<OrderBuilder2>("fep_zur_016_2",
                               [this] { return std::make_unique<BrandModuleOrders>(system_, faults); });
}

std::unique_ptr<DocumentBuilder> Dunel::reportdoc()
{
    return make<DocumentBuilder>("reportdoc", [this] { return std::make_unique<ShowroomDocuments>(system_, faults); });
}

std::unique_ptr<ServicePacketList> Dunel::fep_pakety_016()
{
    // The list is given package_lists itself, so the queries outlive the list object that recorded
    // them.
    return make<ServicePacketList>("fep_pakety_016", [this] {
        return std::make_unique<PacketList>(desktop_, system_.cfn_dataroot, package_lists);
    });
}

std::unique_ptr<PrintDialog> Dunel::frm_PrnDialog(const Table& rows, const QString& report, const QString& title)
{
    return make<PrintDialog>("frm_PrnDialog",
                             [&] { return std::make_unique<PrintDialogWindow>(desktop_, rows, report, title); });
}

void Dunel::open_car_card(qint64 V_ID)
{
    CarCardWindow{desktop_, workspace_, system_.cfn_dataroot, V_ID,
                  [this](qint64 saved) {
                      if (car_saved)
                          car_saved(saved);
                  }}
        .show_modal();
}

} // namespace zur::standin
